#pragma once

#include <cmath>

#include "model/checked_math.hpp"

namespace pna {

// Inline: the checks and the solver resolve every loop entry of a run.
inline int LoopEntryPipe(float entry) {
    // Below 2^52, adding and taking away 2^52 rounds as RoundHalfEven does (in
    // the current rounding mode, like it) without a call into the library.
    constexpr double Shift = 0x1p52;
    const double size = std::fabs(static_cast<double>(entry));
    const double pipe = size < Shift ? (size + Shift) - Shift : RoundHalfEven(size);
    // Anything beyond the pipe table fails as an index when it is used; keep it
    // representable so that the failure is that one.
    return pipe > 1e9 || std::isnan(pipe) ? 1000000000 : static_cast<int>(pipe);
}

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
