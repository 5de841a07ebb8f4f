#pragma once
// The Hardy Cross solver: balances the pipe flows by successive loop corrections
// and leaves the flows, head losses and node heads in the network.

#include <memory>
#include <optional>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"
#include "hydraulics/loop_pass.hpp"
#include "hydraulics/solve_summary.hpp"
#include "model/network.hpp"

namespace pna {

// One whole run: preconditions, consistency check, lengths from coordinates,
// continuity of the assumed flows, passes until the last loop's correction
// falls to SolverTolerance (doubled after passes 49, 99, ...), head losses,
// node heads. The run works on its own values in the working units and writes
// only the results back (calculated flows, head losses, the heads of nodes 2 on
// and every total head), converted to the network's units; what the user
// entered keeps every bit. A run-time failure leaves the results as they were
// before the run; lengths set from coordinates and a raised SolverTolerance
// stay, whatever the end. Both pass kernels store the same values; the exact
// one is the reference the other is tested against.
SolveSummary HardyCross(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer,
                        PassKernel kernel = PassKernel::Tabled);

struct RunTables;

// Where a repeated run's passes start: from the assumed flows, as a run of its
// own does; from the flows the last run balanced (the assumed flows when it did
// not); or from the flows kept by KeepBalance (the last run's when none are
// kept). Balanced flows keep continuity and lie near the balance of a network
// whose sizes changed little. A run from the assumed flows drops the kept ones,
// so that every start comes from the runs since the last such run.
enum class FlowStart { Assumed, LastBalanced, Kept };

struct RunOptions {
    PassKernel kernel = PassKernel::Tabled;
    FlowStart start = FlowStart::Assumed;
};

// Runs of one network again and again, between which only pipes' diameters
// and C change (the plan, the lengths, the flows and the units stay): each run
// stores what HardyCross would store and returns its summary, but the checks
// before the passes, which no diameter or C decides, are made once, when the
// runs are set up (the answerer hears their findings then; the network keeps
// the lengths they set), and a pipe's K is taken again only when its values
// changed. Pipe 1's diameter and C are checked at every run.
class RepeatedRuns {
  public:
    RepeatedRuns(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer);
    ~RepeatedRuns();
    RepeatedRuns(const RepeatedRuns&) = delete;
    RepeatedRuns& operator=(const RepeatedRuns&) = delete;

    SolveSummary Run(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer,
                     const RunOptions& options = {});
    // Keeps the flows the last run balanced, for runs that start from them
    // (FlowStart::Kept) until the next is kept; nothing when it did not balance.
    void KeepBalance();

  private:
    std::optional<SolveEnd> checked_;  // why every run stops before its passes
    std::unique_ptr<RunTables> tables_;
};

}  // namespace pna
