// The node flow design routine: inflows edited, their balance checked, the
// assumed flows and the solve rerun on request.

#include <cmath>

#include "calculate/design_analysis.hpp"
#include "calculate/design_routines.hpp"
#include "calculate/design_tables.hpp"
#include "model/checked_math.hpp"

namespace pna {

namespace {

constexpr float kBalanceShare = 0.0001f;  // of the inflows' magnitudes
enum UnbalancedAnswer : int { kReturnToEdit = 1 };
enum RecalculateAnswer : int { kYes = 1 };

bool InflowsBalance(const Network& net) {
    float sum = 0;
    float magnitudes = 0;
    for (int n = 1; n <= net.nodeCount; ++n) {
        sum = ToSingle(double{sum} + net.nodes[n].inflow);
        magnitudes = ToSingle(double{magnitudes} + std::fabs(net.nodes[n].inflow));
    }
    return std::fabs(sum) <= double{kBalanceShare} * magnitudes;
}

// Whether "Calculate" may compute: not after "Return To Edit" on inflows that
// do not add up to 0.
bool CalculationAllowed(App& app) {
    if (InflowsBalance(app.net)) return true;
    return app.tk.ShowAlert({"Your Input Flows do not Add to 0|Any Caclulation Will Be in Error.",
                             kMessageFrame,
                             {"Return To Edit", "Calculate"}}) != kReturnToEdit;
}

// True when the network was balanced anew.
bool Recalculate(App& app) {
    if (app.tk.ShowAlert(
            {"Should Flow Assumptions Be Recalculated?", kOneLineFrame, {"Yes", "No"}}) != kYes)
        return false;
    return RemakeAssumedFlows(app) && SolveDesign(app);
}

}  // namespace

void NodeFlowDesign(App& app) {
    if (app.net.nodeCount == 0) return;
    DesignTable table = NodeFlowTable.build(app.net);
    bool calculationAllowed = CalculationAllowed(app);
    for (;;) {
        const DesignTableResult result = EditDesignTable(app, table);
        if (result == DesignCancelled) return;
        NodeFlowTable.writeBack(app.net, table);
        if (result == DesignContinue) return;
        if (!calculationAllowed) continue;
        RefreshAfterCalculate(app.net, NodeFlowTable, Recalculate(app), table);
        calculationAllowed = CalculationAllowed(app);
    }
}

}  // namespace pna
