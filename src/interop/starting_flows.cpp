#include "interop/starting_flows.hpp"

#include <vector>

namespace pna {

void BalancedStartingFlows(Network& net) {
    const auto nodes = static_cast<std::size_t>(net.nodeCount);
    std::vector<std::vector<int>> pipesAt(nodes + 1);
    for (int p = 1; p <= net.pipeCount; ++p) {
        pipesAt[static_cast<std::size_t>(net.pipes[p].fromNode)].push_back(p);
        pipesAt[static_cast<std::size_t>(net.pipes[p].toNode)].push_back(p);
        net.pipes[p].assumedFlow = 0;
    }
    // Breadth first from node 1: each node reached, and the pipe it was reached by.
    std::vector<int> order{1};
    std::vector<int> treePipe(nodes + 1, 0);
    std::vector<bool> reached(nodes + 1, false);
    reached[1] = true;
    for (std::size_t next = 0; next < order.size(); ++next) {
        const int node = order[next];
        for (const int p : pipesAt[static_cast<std::size_t>(node)]) {
            const Pipe& pipe = net.pipes[p];
            const int other = pipe.fromNode == node ? pipe.toNode : pipe.fromNode;
            if (reached[static_cast<std::size_t>(other)]) continue;
            reached[static_cast<std::size_t>(other)] = true;
            treePipe[static_cast<std::size_t>(other)] = p;
            order.push_back(other);
        }
    }
    // Leaves first: what a node sends toward node 1 is its inflow and all that its
    // subtree sends it, summed in double (exact for these few floats) and stored once.
    std::vector<double> sent(nodes + 1, 0);
    for (auto at = order.rbegin(); at != order.rend() && *at != 1; ++at) {
        const auto node = static_cast<std::size_t>(*at);
        const int p = treePipe[node];
        Pipe& pipe = net.pipes[p];
        const float toParent = static_cast<float>(sent[node] + net.nodes[*at].inflow);
        pipe.assumedFlow = pipe.fromNode == *at ? toParent : -toParent;
        const int parent = pipe.fromNode == *at ? pipe.toNode : pipe.fromNode;
        sent[static_cast<std::size_t>(parent)] += toParent;
    }
}

}  // namespace pna
