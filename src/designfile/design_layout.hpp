#pragma once
// The order of the values of a design file after its first line, walked once for
// the writer and once for the reader so that the two cannot drift apart.

#include "model/network.hpp"

namespace pna {

// Net is Network (reading) or const Network (writing). The visitor gets
// Count(count, capacity) for the three counts and each loop's entry count,
// Integer(value) for the node numbers and Real(value) for every float. Each loop
// of the walk uses the count just visited.
template <typename Net, typename Visitor>
void WalkDesignLayout(Net& net, Visitor& visit) {
    visit.Count(net.loopCount, MaxLoops);
    visit.Count(net.nodeCount, MaxNodes);
    visit.Count(net.pipeCount, MaxPipes);
    for (int i = 1; i <= net.loopCount; ++i) {
        auto& loop = net.loops[i];
        visit.Count(loop.entryCount, MaxPipesPerLoop);
        for (int e = 1; e <= loop.entryCount; ++e)
            visit.Real(loop.entries[e]);
    }
    for (int j = 1; j <= net.pipeCount; ++j) {
        auto& pipe = net.pipes[j];
        visit.Integer(pipe.fromNode);
        visit.Integer(pipe.toNode);
        visit.Real(pipe.length);
        visit.Real(pipe.diameter);
        visit.Real(pipe.assumedFlow);
        visit.Real(pipe.hwC);
        // The record of pipe j carries the coordinates of node j, whatever nodeCount is.
        auto& node = net.nodes[j];
        visit.Real(node.x);
        visit.Real(node.y);
    }
    for (int k = 1; k <= net.nodeCount; ++k) {
        auto& node = net.nodes[k];
        visit.Real(node.elevation);
        visit.Real(node.inflow);
    }
    visit.Real(net.nodes[1].pressureHead);
}

}  // namespace pna
