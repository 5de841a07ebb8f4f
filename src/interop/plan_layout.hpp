#pragma once
// A drawing for a plan that has none, so that the network plot can show it.

#include "model/network.hpp"

namespace pna {

// When the lengths are as entered and no node has coordinates (all at 0, 0), gives
// the nodes a straight-line planar drawing of the plan (Boost.Graph's
// Chrobak-Payne drawing of the plan made maximal planar), a grid step of the mean
// pipe length, no node at 0, 0; returns whether it did. The lengths never change;
// with lengths from the plan, or any coordinates given, nothing changes; nor for
// a plan that is not planar (it returns false). The plan must be connected and
// free of pipes joining a node to itself (FindLoopsFromPlan checks it).
bool LayOutPlanWithoutCoordinates(Network& net);

}  // namespace pna
