/*
 * Runs the solver and the assumed flows for the design tables, each on its own AnalysisScreen, and
 * reduces the outcome to the bool the tables' loops branch on.
 */
#include "calculate/design_analysis.hpp"

#include "forms/repair_forms.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/hardy_cross.hpp"

namespace pna {

bool SolveDesign(App& app) {
    AnalysisScreen screen(app, PipeAndLoopForms(), app.run.StepMode);
    return HardyCross(app.net, screen, screen).Converged();
}

bool RemakeAssumedFlows(App& app) {
    AnalysisScreen screen(app, PipeAndLoopForms());
    return MakeAssumedFlows(app.net, screen, screen, app.random) == AssumedFlowsResult::Made;
}

}  // namespace pna
