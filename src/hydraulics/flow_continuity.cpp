/*
 * Adds up inflow and assumed pipe flows per node, then tests only the largest imbalance, which
 * settles the whole network.
 */
#include "hydraulics/flow_continuity.hpp"

#include <array>
#include <cmath>

#include "model/checked_math.hpp"

namespace pna {
namespace {

bool IsNode(const Network& net, int node) {
    return node >= 1 && node <= net.nodeCount;
}

}  // namespace

std::optional<AssumedFlowsUnbalanced> AssumedFlowsBreakContinuity(const Network& net) {
    std::array<double, MaxNodes + 1> balance{};
    double largestInflow = 0;
    for (int n = 1; n <= net.nodeCount; ++n) {
        balance[n] = net.nodes[n].inflow;
        largestInflow = std::fmax(largestInflow, std::fabs(balance[n]));
    }
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        // A pipe end outside 1..nodeCount is skipped, keeping the index inside the array; the flow
        // then counts at the other end only.
        if (IsNode(net, pipe.fromNode)) balance[pipe.fromNode] -= pipe.assumedFlow;
        if (IsNode(net, pipe.toNode)) balance[pipe.toNode] += pipe.assumedFlow;
    }
    int worst = 1;
    for (int n = 2; n <= net.nodeCount; ++n) {
        if (std::fabs(balance[n]) > std::fabs(balance[worst])) worst = n;
    }
    // A largest inflow of 10 allows about 0.001; with all inflows 0 the limit is 0, so balances
    // must cancel exactly.
    if (std::fabs(balance[worst]) <= InflowBalanceLimit * largestInflow) return std::nullopt;
    return AssumedFlowsUnbalanced{.node = worst,
                                  .imbalance = ToSingle(balance[worst]),
                                  .flowUnitLabel = net.units.flowUnitLabel};
}

}  // namespace pna
