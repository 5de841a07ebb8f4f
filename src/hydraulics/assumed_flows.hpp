#pragma once
// Starting flows that satisfy continuity, made by sending each supply node's
// inflow along randomly chosen pipes until outflow nodes have taken it up.

#include <cstdint>

#include "hydraulics/hydraulics_ui.hpp"
#include "model/network.hpp"
#include "model/random_source.hpp"

namespace pna {

// -1 when every pipe's assumed flow was made; 0 when the consistency check
// stopped it (nothing changed) or a walk did not end within 2000 steps (what
// the walks added stays). A supply node without any pipe cannot start its walk:
// the command stops at once with the "not converging" alert.
int16_t MakeAssumedFlows(Network& net, HydraulicsUi& ui, RandomSource& random);

}  // namespace pna
