#include "batch/unattended_analysis.hpp"

#include <string>

#include "batch/alert_text.hpp"
#include "batch/batch_failure.hpp"
#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/findings.hpp"
#include "hydraulics/hardy_cross.hpp"

namespace pna {
namespace {

// Answers no question: each finding is left without a choice, which stops the
// routine that asked (after the rest of the loops' chain findings), and is kept
// for the error. Progress goes nowhere.
class Unattended : public AnalysisObserver, public FindingAnswerer {
  public:
    explicit Unattended(IterationRecorder* iterations) : iterations_(iterations) {}

    // The passes go to the recorder, when there is one.
    bool WantsLoopDetail() const override { return iterations_ != nullptr; }
    void FlowsStarted() override {
        if (iterations_) iterations_->FlowsStarted();
    }
    void LoopsCorrected(const PassDetail& pass) override { iterations_->LoopsCorrected(pass); }
    void PassDone(const PassReport& pass) override {
        if (iterations_) iterations_->PassDone(pass);
    }
    void FlowsBalanced(const PassReport& last) override {
        if (iterations_) iterations_->FlowsBalanced(last);
    }

    Answer Respond(const Finding& finding) override {
        findings_.append(findings_.empty() ? "" : "\n")
            .append(PlainAlertText(FindingText(finding)));
        return Answer::Closed;
    }
    void EditPipe(int) override {}
    void EditLoop(int) override {}

    [[noreturn]] void Fail() const {
        throw BatchFailure(findings_.empty() ? "the analysis stopped" : findings_);
    }

  private:
    IterationRecorder* iterations_;
    std::string findings_;
};

}  // namespace

SolveSummary AnalyseUnattended(Network& net, bool makeAssumedFlows, RandomSource& random,
                               IterationRecorder* iterations) {
    Unattended run(iterations);
    if (makeAssumedFlows && MakeAssumedFlows(net, run, run, random) != AssumedFlowsResult::Made)
        run.Fail();
    const SolveSummary summary = HardyCross(net, run, run);
    if (!summary.Converged()) run.Fail();
    return summary;
}

}  // namespace pna
