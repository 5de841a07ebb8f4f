#pragma once
// Starting flows that balance every node, so that Hardy Cross can run at once.

#include "model/network.hpp"

namespace pna {

// Sets every pipe's assumed flow: the pipes of a spanning tree from node 1 carry
// each subtree's outflow, the others 0. At each node but node 1 the inflow and the
// pipe flows add up to 0 to within the rounding of the one flow stored there. The
// plan must be connected (FindLoopsFromPlan checks it).
void BalancedStartingFlows(Network& net);

}  // namespace pna
