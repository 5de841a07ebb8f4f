#pragma once
// Taking one pipe or node out of a network: the items after it move down one,
// and the loops and starting flows are found again from the plan.

#include <vector>

#include "model/network.hpp"

namespace pna {

// The pipes with the node as an end, ascending.
std::vector<int> PipesJoinedTo(const Network& net, int node);

// Removes the pipe: the pipes after it move down one number with their kept
// IDs; the loops are then those of the plan and the assumed flows balanced
// starting flows (FindLoopsFromPlan, BalancedStartingFlows). A plan that then
// gives no loops throws ImportRefusal naming the items; the network is then
// unchanged. A pipe number outside the pipes is code 9.
void RemovePipe(Network& net, int pipe);

// Removes the node and every pipe joined to it (PipesJoinedTo): the nodes after
// it move down one number with their kept IDs, and the pipes' ends follow; then
// the loops and starting flows as RemovePipe. Node 1, the reference node, throws
// ImportRefusal; so does a plan that then gives no loops. The network is then
// unchanged. A node number outside the nodes is code 9.
void RemoveNode(Network& net, int node);

}  // namespace pna
