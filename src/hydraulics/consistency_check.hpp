#pragma once
// The check of a network before flows are assumed or balanced: inflows entered
// and balanced, node 1 a supply node, shared pipes of opposite signs, and each
// loop's pipes joined end to start. Repairs are offered on the spot.

#include <cstdint>

#include "hydraulics/hydraulics_ui.hpp"
#include "model/network.hpp"

namespace pna {

// 0 when nothing was found or everything was repaired in place (after the "no
// inconsistencies" alert); -1 when the user abandoned the check or was sent to
// the forms. Repairs made stay in the network either way.
int16_t CheckInputConsistency(Network& net, HydraulicsUi& ui);

}  // namespace pna
