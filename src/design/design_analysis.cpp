/*
 * Runs a solve or a remake of the assumed flows with an AnalysisScreen passed as two arguments,
 * and reduces the outcome to true or false.
 */
#include "design/design_analysis.hpp"

#include "forms/analysis_screen.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/hardy_cross.hpp"

namespace pna {

bool SolveDesign(App& app) {
    AnalysisScreen screen(app, app.run.StepMode != 0);
    return HardyCross(app.net, screen, screen).Converged();
}

bool RemakeAssumedFlows(App& app) {
    AnalysisScreen screen(app);
    return MakeAssumedFlows(app.net, screen, screen, app.random) == AssumedFlowsResult::Made;
}

}  // namespace pna
