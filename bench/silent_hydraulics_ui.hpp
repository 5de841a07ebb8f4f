#pragma once
// An observer and answerer for timing: every finding is left without a
// choice, nothing is shown and no key is waited for.

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"

namespace pna {

class SilentAnalysis : public AnalysisObserver, public FindingAnswerer {
  public:
    Answer Respond(const Finding&) override { return Answer::Closed; }
    void EditPipe(int) override {}
    void EditLoop(int) override {}
};

}  // namespace pna
