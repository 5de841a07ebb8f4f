#pragma once
// The check of a network before flows are assumed or balanced: inflows entered
// and balanced, node 1 a supply node, shared pipes of opposite signs, and each
// loop's entries naming pipes that join end to start. Repairs are offered on
// the spot.

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"
#include "model/network.hpp"

namespace pna {

// How the check ended. Repairs made stay in the network either way.
enum class CheckResult {
    Passed,   // nothing found, or everything repaired in place (the observer heard CheckPassed)
    Stopped,  // the user abandoned the check or was sent to the forms, or a loop did
              // not close (every chain finding is shown first)
};

CheckResult CheckInputConsistency(Network& net, AnalysisObserver& observer,
                                  FindingAnswerer& answerer);

}  // namespace pna
