#pragma once
// Pipe lengths from the plan coordinates of their end nodes.

#include <cstdint>

#include "hydraulics/hydraulics_ui.hpp"
#include "model/network.hpp"

namespace pna {

// Sets each pipe whose end nodes have coordinates (their four values do not add
// up to 0) to the straight-line distance between them, then returns -1 when
// every pipe has a length, or alerts about the first one without and returns 0.
int16_t LengthsFromCoordinates(Network& net, HydraulicsUi& ui);

}  // namespace pna
