#pragma once
// The analysis of a retrieved design with no one to answer its questions: the
// assumed flows when asked for, then the Hardy Cross solve with its consistency
// check.

#include "hydraulics/iteration_record.hpp"
#include "hydraulics/solve_summary.hpp"
#include "model/network.hpp"
#include "model/random_source.hpp"

namespace pna {

// A converged run's summary; the results are in net. A finding (an inconsistency,
// a missing input, a walk that does not end) stops the run: BatchFailure with the
// words of every finding shown, one a line, each alert's lines joined by blanks.
// A run-time failure throws its RunTimeError.
// With `iterations`, the solve's passes are recorded there.
SolveSummary AnalyseUnattended(Network& net, bool makeAssumedFlows, RandomSource& random,
                               IterationRecorder* iterations = nullptr);

}  // namespace pna
