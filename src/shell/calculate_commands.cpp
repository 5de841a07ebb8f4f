/*
 * Runs the network calculations picked from the menu, each through an AppHydraulicsUi that lives
 * only as long as the command.
 */
#include "shell/calculate_commands.hpp"

#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/consistency_check.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "shell/app_hydraulics_ui.hpp"

namespace pna {

void InconsistencyCommand(App& app) {
    AppHydraulicsUi ui(app);
    CheckInputConsistency(app.net, ui);
}

void AssumedFlowsCommand(App& app) {
    AppHydraulicsUi ui(app);
    MakeAssumedFlows(app.net, ui, app.random);
}

void HardyCrossCommand(App& app) {
    // StepMode outlives the command in app.run, so it is set here too: an earlier stepped run
    // leaves it at -1.
    app.run.StepMode = 0;
    AppHydraulicsUi ui(app);
    HardyCross(app.net, ui, app.run.StepMode);
}

void StepHardyCrossCommand(App& app) {
    app.run.StepMode = -1;
    AppHydraulicsUi ui(app);
    HardyCross(app.net, ui, app.run.StepMode);
}

}  // namespace pna
