#pragma once
// The loops of a network found from its plan: the pipes' end nodes alone.

#include "model/network.hpp"

namespace pna {

// Replaces the loops by the independent loops of the plan (pipes - nodes + 1): the
// inner faces of a planar embedding of the pipes (Boost.Graph's Boyer-Myrvold test
// and planar face traversal; the embedding of the node coordinates where they draw
// the plan without a crossing), each oriented clockwise in that drawing, as signed
// pipe numbers, a pipe shared by two loops with opposite signs. A pipe joining a
// node to itself, a plan that is not connected, one with no loop, one that is not
// planar (the pipes of the offending subgraph named), or loops beyond the
// capacities throw ImportRefusal naming the items; the network is then unchanged.
// A plan without coordinates and with lengths as entered gets a drawing
// (LayOutPlanWithoutCoordinates), and its loops run clockwise in it.
void FindLoopsFromPlan(Network& net);

// "pipe 3" or "pipe 3 (P-3)" when it has an ID; the same for nodes.
std::string PipeName(const Network& net, int pipe);
std::string NodeName(const Network& net, int node);

}  // namespace pna
