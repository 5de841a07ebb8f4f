/*
 * Exchanges what two node numbers stand for, then rewrites the pipe ends to match, so that every
 * pipe still joins the same nodes.
 */
#include "hydraulics/node_swap.hpp"

#include <utility>

namespace pna {
namespace {

void Rename(int16_t& end, int a, int b) {
    // One test or the other: an end just turned from a into b must not be turned back.
    if (end == a)
        end = static_cast<int16_t>(b);
    else if (end == b)
        end = static_cast<int16_t>(a);
}

}  // namespace

void SwapNodeNumbers(Network& net, int a, int b) {
    Node& nodeA = net.nodes[a];
    Node& nodeB = net.nodes[b];
    std::swap(nodeA.elevation, nodeB.elevation);
    std::swap(nodeA.inflow, nodeB.inflow);
    std::swap(nodeA.x, nodeB.x);
    std::swap(nodeA.y, nodeB.y);
    std::swap(net.ids.nodes[a], net.ids.nodes[b]);
    for (int p = 1; p <= net.pipeCount; ++p) {
        Rename(net.pipes[p].fromNode, a, b);
        Rename(net.pipes[p].toNode, a, b);
    }
}

}  // namespace pna
