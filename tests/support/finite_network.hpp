#pragma once
// Whether every stored quantity of a network is a finite number: NaN and
// infinity must never reach the network, whatever the input.

#include <cmath>

#include "model/network.hpp"

namespace pna {

inline bool AllFinite(const Network& net) {
    for (int j = 0; j <= MaxPipes; ++j) {
        const Pipe& p = net.pipes[j];
        for (const float v :
             {p.length, p.diameter, p.hwC, p.assumedFlow, p.calculatedFlow, p.headLoss}) {
            if (!std::isfinite(v)) return false;
        }
    }
    for (int k = 0; k <= MaxNodes; ++k) {
        const Node& n = net.nodes[k];
        for (const float v :
             {n.elevation, n.inflow, n.x, n.y, n.pressureHead, n.pressureIncrease, n.totalHead}) {
            if (!std::isfinite(v)) return false;
        }
    }
    for (int i = 0; i <= MaxLoops; ++i) {
        for (int e = 0; e <= MaxPipesPerLoop; ++e) {
            if (!std::isfinite(net.loops[i].entries[e])) return false;
        }
    }
    return std::isfinite(net.units.HeadCoefficient) && std::isfinite(net.units.SolverTolerance);
}

}  // namespace pna
