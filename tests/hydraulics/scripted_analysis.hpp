#pragma once
// A scripted observer and answerer for the hydraulic routines, with no screen:
// every event is recorded as data, findings take their answers from a queue
// (Closed when it runs dry) and are recorded, repairs are recorded.

#include <deque>
#include <string>
#include <vector>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"
#include "hydraulics/solve_summary.hpp"

namespace pna::testing {

class ScriptedAnalysis : public AnalysisObserver, public FindingAnswerer {
  public:
    void CheckPassed() override { events.push_back("check passed"); }
    void FlowsStarted() override { events.push_back("flows started"); }
    void PassDone(const PassReport& pass) override { passes.push_back(pass); }
    void FlowsBalanced(const PassReport& last) override {
        events.push_back("flows balanced after " + std::to_string(last.pass));
    }
    void HeadSweepDone(const HeadSweep& sweep) override { sweeps.push_back(sweep); }
    void SolveDone(const SolveSummary& summary) override {
        events.push_back("solve done after " + std::to_string(summary.passes));
    }
    void WalkStepTaken(const WalkStep& step) override { steps.push_back(step); }
    void WalksEnded(const WalkStep& last) override {
        events.push_back("walks ended at pipe " + std::to_string(last.pipe));
    }
    void FlowsAssumed() override { events.push_back("flows assumed"); }

    Answer Respond(const Finding& finding) override {
        findings.push_back(finding);
        if (answers.empty()) return Answer::Closed;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void EditPipe(int pipe) override { edits.push_back("pipe " + std::to_string(pipe)); }
    void EditLoop(int loop) override { edits.push_back("loop " + std::to_string(loop)); }

    // The words of every finding so far, in order.
    std::vector<std::string> FindingTexts() const {
        std::vector<std::string> texts;
        for (const Finding& finding : findings)
            texts.push_back(FindingText(finding));
        return texts;
    }

    std::deque<Answer> answers;
    std::vector<Finding> findings;
    std::vector<std::string> edits;
    std::vector<std::string> events;  // notices and stage ends, in order
    std::vector<PassReport> passes;
    std::vector<HeadSweep> sweeps;
    std::vector<WalkStep> steps;
};

}  // namespace pna::testing
