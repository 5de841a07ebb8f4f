#pragma once
// Checks of a whole network for the robustness tests: finite values, and the
// values a design file carries exactly.

#include <cmath>

#include "model/network.hpp"

namespace pna {

// Whether every stored quantity is a finite number: NaN and infinity must never
// reach the network, whatever the input.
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

// Whether the unit system, the counts, the loops' entry counts and the pipes'
// node numbers are the same: a design file carries them exactly.
inline bool SameIntegers(const Network& a, const Network& b) {
    bool same = a.loopCount == b.loopCount && a.nodeCount == b.nodeCount &&
                a.pipeCount == b.pipeCount && a.units.UnitSystem == b.units.UnitSystem;
    for (int i = 1; same && i <= a.loopCount; ++i)
        same = a.loops[i].entryCount == b.loops[i].entryCount;
    for (int j = 1; same && j <= a.pipeCount; ++j)
        same = a.pipes[j].fromNode == b.pipes[j].fromNode && a.pipes[j].toNode == b.pipes[j].toNode;
    return same;
}

}  // namespace pna
