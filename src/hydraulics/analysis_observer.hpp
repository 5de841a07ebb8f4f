#pragma once
// What the hydraulic routines tell whoever runs them, as data: the passes of the
// solver, the sweeps of the node heads, the steps of the assumed-flow walks and
// the ends of each stage. The screen draws its progress lines from these; a run
// without a screen ignores them. Every event has an empty default.

#include "hydraulics/loop_correction.hpp"

namespace pna {

// One Hardy Cross pass: its number, the tolerance its correction was tested
// against, and the absolute correction of the pass's last loop.
struct PassReport {
    int pass = 0;
    float tolerance = 0;
    double correction = 0;
};

// One sweep of the node heads over the reached nodes.
struct HeadSweep {
    int sweep = 0;
    int reachedNodes = 0;
};

// One step of an assumed-flow walk: the pipe followed from node `from` to node
// `to`, and the flow still carried after `to` took up its share.
struct WalkStep {
    int pipe = 0;  // 0: no step taken
    int from = 0;
    int to = 0;
    float unaccounted = 0;
};

// One pass as the solver took it: the run's loops and K, the flows the pass
// started from and how many loops it corrected (all but where a loop failed).
// Every loop's entries, sums and correction follow, bit for bit, from
// CorrectLoop on these: the solver's passes store its values.
struct PassDetail {
    int pass = 0;
    const SolverLoops* loops = nullptr;
    const PipeValues* resistance = nullptr;
    const PipeValues* startFlows = nullptr;
    int corrected = 0;
};

struct SolveSummary;

class AnalysisObserver {
  public:
    virtual ~AnalysisObserver() = default;

    // The consistency check found nothing that stops it.
    virtual void CheckPassed() {}

    // Hardy Cross: the passes start; each pass is done; the last pass was
    // `last` (the flows balance, head losses and heads follow).
    virtual void FlowsStarted() {}
    virtual void PassDone(const PassReport& pass) {}
    // Whether to hear every loop's correction: each finished pass's loops
    // before its PassDone, and those of a pass that fails before its end.
    virtual bool WantsLoopDetail() const { return false; }
    virtual void LoopsCorrected(const PassDetail& pass) {}
    virtual void FlowsBalanced(const PassReport& last) {}
    // The node heads: one sweep is done.
    virtual void HeadSweepDone(const HeadSweep& sweep) {}
    // The run's results are in the network.
    virtual void SolveDone(const SolveSummary& summary) {}

    // Assumed flows: one walk step; the walks ended, on success or not, with
    // `last` their last step (pipe 0 when none was taken); the flows are made.
    virtual void WalkStepTaken(const WalkStep& step) {}
    virtual void WalksEnded(const WalkStep& last) {}
    virtual void FlowsAssumed() {}
};

}  // namespace pna
