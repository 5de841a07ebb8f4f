#pragma once
// An observer and answerer for runs that nobody watches (timings, the sizing's
// candidates): every finding is left without a choice, so it stops the run,
// nothing is shown and no key is waited for.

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
