// The pipe and node location design routines: edit, write back, solve, show again.

#include "calculate/design_analysis.hpp"
#include "calculate/design_routines.hpp"
#include "calculate/design_tables.hpp"

namespace pna {

namespace {

void EditAndSolve(App& app, const DesignTableKind& kind) {
    if (kind.rowCount(app.net) == 0) return;
    DesignTable table = kind.build(app.net);
    for (;;) {
        const DesignTableResult result = EditDesignTable(app, table);
        if (result == DesignCancelled) return;
        kind.writeBack(app.net, table);
        if (result == DesignContinue) return;
        RefreshAfterCalculate(app.net, kind, SolveDesign(app), table);
    }
}

}  // namespace

void PipeDesign(App& app) {
    EditAndSolve(app, PipeDesignTable);
}

void NodeLocationDesign(App& app) {
    EditAndSolve(app, NodeLocationTable);
}

}  // namespace pna
