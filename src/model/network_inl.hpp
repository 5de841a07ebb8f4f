#pragma once

namespace pna {

template <typename List>
int PipesAtNode(const Network& net, int node, List& list) {
    int count = 0;
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        if (pipe.fromNode == node || pipe.toNode == node) list[++count] = p;
    }
    return count;
}

}  // namespace pna
