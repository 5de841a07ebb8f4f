#pragma once
// Pipe lengths from the plan coordinates of their end nodes.

#include <cstdint>

#include "hydraulics/findings.hpp"
#include "model/network.hpp"

namespace pna {

// When the lengths come from the plan, sets each pipe whose end nodes have
// coordinates (their four values do not add up to 0) to the straight-line distance
// between them (lengths as entered stay as they are); then returns -1 when
// every pipe has a length, or reports the first one without (PipeWithoutLength)
// and returns 0.
int16_t LengthsFromCoordinates(Network& net, FindingAnswerer& answerer);

}  // namespace pna
