#pragma once
// Small plans for the network plot tests: nodes with coordinates and heads, the
// pipes between them and the loops around them.

#include <vector>

#include "model/network.hpp"

namespace pna {

struct PlanNode {
    float x;
    float y;
    float head;
};
struct PlanPipe {
    int from;
    int to;
};

inline Network Plan(const std::vector<PlanNode>& nodes, const std::vector<PlanPipe>& pipes,
                    const std::vector<std::vector<float>>& loops) {
    Network net;
    net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    for (const PlanNode& planned : nodes) {
        Node& node = net.nodes[++net.nodeCount];
        node.x = planned.x;
        node.y = planned.y;
        node.totalHead = planned.head;
    }
    for (const PlanPipe& planned : pipes) {
        Pipe& pipe = net.pipes[++net.pipeCount];
        pipe.fromNode = static_cast<int16_t>(planned.from);
        pipe.toNode = static_cast<int16_t>(planned.to);
        pipe.length = 1;
    }
    for (const std::vector<float>& entries : loops) {
        Loop& loop = net.loops[++net.loopCount];
        for (float entry : entries)
            loop.entries[++loop.entryCount] = entry;
    }
    return net;
}

// Nodes 1-4 at (0, 0), (100, 0), (100, 100), (0, 100) with these heads, pipes
// 1-4 around them, one loop.
inline Network Square(float h1, float h2, float h3, float h4) {
    return Plan({{0, 0, h1}, {100, 0, h2}, {100, 100, h3}, {0, 100, h4}},
                {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, {{1, 2, 3, 4}});
}

// Twelve nodes on two rows of six, 20 apart (1-6 at y = 0, 7-12 at y = 100),
// offset by (dx, dy); the head grows from 90 to 100 along X. Pipes 1-5 along the
// bottom, 6-10 along the top, 11-16 the rungs; five loops.
inline Network Ladder(float dx = 0, float dy = 0) {
    std::vector<PlanNode> nodes;
    for (float y : {0.f, 100.f}) {
        for (int i = 0; i < 6; ++i)
            nodes.push_back({dx + 20.f * i, dy + y, 90.f + 2.f * i});
    }
    std::vector<PlanPipe> pipes;
    for (int row : {0, 6}) {
        for (int i = 1; i <= 5; ++i)
            pipes.push_back({row + i, row + i + 1});
    }
    for (int i = 1; i <= 6; ++i)
        pipes.push_back({i, i + 6});
    std::vector<std::vector<float>> loops;
    for (int i = 1; i <= 5; ++i) {
        const float rungLeft = 10.f + i;
        loops.push_back({rungLeft, 5.f + i, -(11.f + i), -static_cast<float>(i)});
    }
    return Plan(nodes, pipes, loops);
}

}  // namespace pna
