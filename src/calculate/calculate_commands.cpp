/*
 * Runs the hydraulic routines on the network in app.net, each on an AnalysisScreen made for that
 * one run. The screen is handed over twice because it plays two parts, showing the progress and
 * answering the findings. The node swap is different: it takes two numbers from a form, checks
 * them and renumbers at once, without a new analysis.
 */
#include "calculate/calculate_commands.hpp"

#include "forms/item_form.hpp"
#include "forms/repair_forms.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/consistency_check.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/node_swap.hpp"
#include "ui/dialogs.hpp"
#include "ui/form_values.hpp"
#include "ui/main_screen.hpp"

namespace pna {

namespace {

// The mode is kept in app.run and outlives the run: SolveDesign reads it there, so a design table
// steps or runs through as the last command here chose.
void RunHardyCross(App& app, bool stepMode) {
    app.run.StepMode = stepMode;
    AnalysisScreen screen(app, PipeAndLoopForms(), app.run.StepMode);
    HardyCross(app.net, screen, screen);
}

}  // namespace

void InconsistencyCommand(App& app) {
    AnalysisScreen screen(app, PipeAndLoopForms());
    CheckInputConsistency(app.net, screen, screen);
}

void AssumedFlowsCommand(App& app) {
    AnalysisScreen screen(app, PipeAndLoopForms());
    MakeAssumedFlows(app.net, screen, screen, app.random);
}

void HardyCrossCommand(App& app) {
    RunHardyCross(app, false);
}

void StepHardyCrossCommand(App& app) {
    RunHardyCross(app, true);
}

void SwapTwoNodesCommand(App& app) {
    if (NoInitialInformation(app, app.net.nodeCount)) return;
    FormRecord form;
    form.title = "  Input Information for Node Swap";
    form.fieldCount = 2;
    form.labels[1] = "Node Number to Swap";
    form.labels[2] = "Node Number to Swap with";
    if (RunForm(app, form) == FormResult::Cancelled) {
        RedrawMainScreen(app);
        return;
    }
    const int a = IntegerFromSlot(form.values[1]);
    const int b = IntegerFromSlot(form.values[2]);
    // Both ends of 1 to nodeCount are valid: with 10 nodes, 3 and 10 are swapped, while 3 and 11
    // change nothing.
    const int count = app.net.nodeCount;
    // A number that names no node, or the same node twice, is taken as a change
    // of mind; negative numbers too, which would name no table slot.
    if (a < 1 || b < 1 || a > count || b > count || a == b) {
        RedrawMainScreen(app);
        return;
    }
    SwapNodeNumbers(app.net, a, b);
    RedrawMainScreen(app);
    app.tk.ShowAlert(
        {"You must recalculate your system to reflect|the effects of this node swap. "
         "Please|use <Calculate> <Hardy Cross>.|",
         kMessageFrame});
}

}  // namespace pna
