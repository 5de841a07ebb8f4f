#pragma once
// Records the Hardy Cross iteration table of a solve through the analysis
// observer. A run of many passes keeps its first passes and its last, and counts
// the rest; the last pass kept is written over in place.

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/solve_summary.hpp"

namespace pna {

class IterationRecorder : public AnalysisObserver {
  public:
    // Passes kept whole: the first ones and the last. Enough for a hand check and
    // for the end; a 50-loop network of 50-pipe loops keeps under 2 MB.
    static constexpr int KeptPasses = 20;

    bool WantsLoopDetail() const override { return true; }
    void FlowsStarted() override;
    void LoopCorrected(const LoopDetail& loop) override;
    void PassDone(const PassReport& pass) override;
    void FlowsBalanced(const PassReport& last) override;

    const IterationTable& table() const { return table_; }

  private:
    // The pass being corrected: a new one, or the last kept one written over.
    IterationPass& Current();

    IterationTable table_;
    bool passOpen_ = false;
};

}  // namespace pna
