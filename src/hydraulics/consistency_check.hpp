#pragma once
// The check of a network before flows are assumed or balanced: inflows entered
// and balanced, node 1 a supply node, shared pipes of opposite signs, and each
// loop's entries naming pipes that join end to start. Repairs are offered on
// the spot.

#include <cstdint>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/findings.hpp"
#include "model/network.hpp"

namespace pna {

// 0 when nothing was found or everything was repaired in place (the observer
// then hears CheckPassed); -1 when the user abandoned the check, was sent to
// the forms, or a loop did not close (every chain finding is shown first).
// Repairs made stay in the network either way.
int16_t CheckInputConsistency(Network& net, AnalysisObserver& observer, FindingAnswerer& answerer);

}  // namespace pna
