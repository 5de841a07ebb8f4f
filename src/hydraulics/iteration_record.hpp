#pragma once
// The Hardy Cross iteration table of the last solve: every loop of every pass
// as the solver summed and corrected it, heard through the analysis observer.
// A run of many passes keeps its first passes and its last, and counts the rest.

#include <vector>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/solve_summary.hpp"

namespace pna {

struct IterationLoop {
    int loop = 0;
    std::vector<LoopEntryDetail> entries;
    float headSum = 0;
    float derivativeSum = 0;
    double correction = 0;
};

struct IterationPass {
    int pass = 0;
    float tolerance = 0;           // the one the last loop's correction was tested against
    double largestCorrection = 0;  // the largest |dq| of the pass's loops
    std::vector<IterationLoop> loops;
};

struct IterationTable {
    // Passes 1.. in order; when passesLeftOut > 0 the last one kept is the run's
    // last pass and those before it the first ones.
    std::vector<IterationPass> passes;
    int passesLeftOut = 0;
    bool balanced = false;  // the passes ended by the tolerance test
};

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
    std::size_t loopsHeard_ = 0;
};

}  // namespace pna
