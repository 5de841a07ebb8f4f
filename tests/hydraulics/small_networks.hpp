#pragma once
// Building small networks by hand for the hydraulic tests.

#include <initializer_list>

#include "model/network.hpp"

namespace pna::testing {

inline Network EnglishNetwork(int nodeCount) {
    Network net;
    net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    net.nodeCount = static_cast<int16_t>(nodeCount);
    return net;
}

// Appends a 12-inch pipe of C 100; returns its number.
inline int AddPipe(Network& net, int from, int to, float flow = 0, float length = 1000) {
    Pipe& pipe = net.pipes[++net.pipeCount];
    pipe.fromNode = static_cast<int16_t>(from);
    pipe.toNode = static_cast<int16_t>(to);
    pipe.assumedFlow = flow;
    pipe.calculatedFlow = flow;
    pipe.length = length;
    pipe.diameter = 12;
    pipe.hwC = 100;
    return net.pipeCount;
}

inline void AddLoop(Network& net, std::initializer_list<float> entries) {
    Loop& loop = net.loops[++net.loopCount];
    for (const float entry : entries)
        loop.entries[++loop.entryCount] = entry;
}

// The square 1-2-3-4 of one loop: pipes 1: 1->2, 2: 2->3, 3: 4->3, 4: 1->4,
// listed clockwise as 1, 2, -3, -4; node 1 supplies 10, node 3 draws it.
inline Network SquareNetwork() {
    Network net = EnglishNetwork(4);
    AddPipe(net, 1, 2, 6);
    AddPipe(net, 2, 3, 6);
    AddPipe(net, 4, 3, 4);
    AddPipe(net, 1, 4, 4);
    AddLoop(net, {1, 2, -3, -4});
    net.nodes[1].inflow = 10;
    net.nodes[3].inflow = -10;
    net.nodes[1].pressureHead = 100;
    return net;
}

}  // namespace pna::testing
