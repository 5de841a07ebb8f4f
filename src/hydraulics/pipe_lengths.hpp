#pragma once
// Pipe lengths from the plan coordinates of their end nodes.

#include "hydraulics/findings.hpp"
#include "model/network.hpp"

namespace pna {

enum class LengthsResult {
    AllSet,   // every pipe has a length
    Missing,  // the first pipe without one was reported (PipeWithoutLength)
};

// When the lengths come from the plan, sets each pipe whose end nodes have
// coordinates (their four values do not add up to 0) to the straight-line distance
// between them (lengths as entered stay as they are); then looks for a pipe
// still without a length.
LengthsResult LengthsFromCoordinates(Network& net, FindingAnswerer& answerer);

}  // namespace pna
