#pragma once
// The hydraulic routines on the real screen: their progress lines written
// straight onto the console at their rows, their findings as alerts with the
// findings' own words, the step mode's key waits, the main-screen repaints,
// and the pipe and loop forms as the consistency check's repairs.

#include <optional>

#include "app/app.hpp"
#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"

namespace pna {

// The forms that repair one pipe or one loop; the data-entry commands own them,
// and a run whose findings offer no repair hands in none.
using ItemRepairForm = void (*)(App& app, int item);
struct RepairForms {
    ItemRepairForm pipe = nullptr;
    ItemRepairForm loop = nullptr;
};

class AnalysisScreen : public AnalysisObserver, public FindingAnswerer {
  public:
    // stepMode: Hardy Cross waits for a key after every pass.
    AnalysisScreen(App& app, RepairForms repairs, bool stepMode = false)
        : app_(app), repairs_(repairs), stepMode_(stepMode) {}

    void CheckPassed() override;
    void FlowsStarted() override;
    void PassDone(const PassReport& pass) override;
    void FlowsBalanced(const PassReport& last) override;
    // Every loop's detail goes to the iteration table of app.iterations.
    bool WantsLoopDetail() const override { return true; }
    void LoopsCorrected(const PassDetail& pass) override;
    void HeadSweepDone(const HeadSweep& sweep) override;
    void SolveDone(const SolveSummary& summary) override;
    void WalkStepTaken(const WalkStep& step) override;
    void WalksEnded(const WalkStep& last) override;
    void FlowsAssumed() override;

    Answer Respond(const Finding& finding) override;
    void EditPipe(int pipe) override;
    void EditLoop(int loop) override;

  private:
    // A progress line is written only once a display frame has passed since
    // the screen was last shown, so a fast run is not slowed by its progress;
    // the last line of a run is always written.
    bool ProgressDue() const;
    void Show();
    void WritePass(const PassReport& pass);
    void WriteStep(const WalkStep& step);
    void Message(const char* text, int bottomRow);

    App& app_;
    RepairForms repairs_;
    bool stepMode_;
    bool lastPassShown_ = false;
    std::optional<Clock::TimePoint> lastShown_;  // none: nothing shown yet
};

}  // namespace pna
