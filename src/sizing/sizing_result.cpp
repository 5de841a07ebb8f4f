/*
 * Closes a run by taking the best design from the control and solving it afresh from the assumed
 * flows, as the reports do.
 */
#include "sizing/sizing_result.hpp"

namespace pna {

SizingResult FinishedRun(const SizingProblem& problem, const SearchControl& control,
                         uint64_t evaluations, std::chrono::steady_clock::time_point started) {
    const SizingProgress best = control.Progress();
    SizingResult result;
    result.found = best.found;
    result.design = best.best;
    // With nothing found the evaluation keeps its defaults; this solve is not added to
    // evaluations.
    if (best.found) result.evaluation = problem.Evaluate(best.best);
    result.evaluations = evaluations;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.stopped = control.StopRequested();
    return result;
}

}  // namespace pna
