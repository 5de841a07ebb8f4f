#pragma once
// Records the Hardy Cross iteration table of a solve through the analysis
// observer. A run of many passes keeps its first passes and its last, and counts
// the rest; the last pass kept is written over in place. A pass is kept as the
// flows it started from; its loops are laid out, by CorrectLoop on those, when
// the table is first read after the run.

#include <optional>
#include <vector>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/solve_summary.hpp"
#include "model/iteration_table.hpp"

namespace pna {

class IterationRecorder : public AnalysisObserver {
  public:
    // Passes kept whole: the first ones and the last. Enough for a hand check and
    // for the end; a 50-loop network of 50-pipe loops keeps under 2 MB.
    static constexpr int KeptPasses = 20;

    bool WantsLoopDetail() const override { return true; }
    void FlowsStarted() override;
    void LoopsCorrected(const PassDetail& pass) override;
    void PassDone(const PassReport& pass) override;
    void FlowsBalanced(const PassReport& last) override;

    // The last run's table; the first call after a run lays out its loops.
    const IterationTable& table();

  private:
    // The pass being corrected: a new one, or the last kept one written over.
    IterationPass& Current();
    // Each kept pass's loops and entries as CorrectLoop traces them.
    void LayOut();

    IterationTable table_;
    bool passOpen_ = false;
    bool laidOut_ = true;
    // The run's loops and K, and the flows each kept pass started from, in
    // order, width_ of them a pass (pipe 0 to the last the loops name).
    std::optional<SolverLoops> loops_;
    PipeValues resistance_;
    std::size_t width_ = 0;
    std::vector<float> startFlows_;
};

}  // namespace pna
