#pragma once
// The working tables of the node balance report: per node the signed flow of
// every connected pipe into it, calculated and assumed, their sums and the
// node's given external flow.

#include <cstdint>
#include <vector>

#include "model/network.hpp"

namespace pna {

// The most pipes the balance report holds for one node.
inline constexpr int MaxBalancePipes = 10;

struct BalancePipe {
    float pipe = 0;            // its number
    float calculatedFlow = 0;  // into the node: +flow at its to node, -flow at its from node
    float assumedFlow = 0;
};

struct NodeBalance {
    int16_t node = 0;
    std::vector<BalancePipe> pipes;  // PipesAtNode order
    float calculatedTotal = 0;       // 32-bit sums in that order
    float assumedTotal = 0;
    float givenFlow = 0;  // the node's inflow as stored
};

// Nodes 1..nodeCount. A node of more than MaxBalancePipes pipes -> code 9.
std::vector<NodeBalance> NodeBalanceRows(const Network& net);

}  // namespace pna
