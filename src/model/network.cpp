#include "model/network.hpp"

#include <cmath>

#include "model/checked_math.hpp"

namespace pna {

int LoopEntryPipe(float entry) {
    // Anything beyond the pipe table fails as an index when it is used; keep it
    // representable so that the failure is that one.
    const double pipe = RoundHalfEven(std::fabs(static_cast<double>(entry)));
    return pipe > 1e9 || std::isnan(pipe) ? 1000000000 : static_cast<int>(pipe);
}

void ClearNetworkData(Network& net) {
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        pipe.calculatedFlow = 0;
        pipe.assumedFlow = 0;
        pipe.fromNode = 0;
        pipe.toNode = 0;
        pipe.length = 0;
        pipe.hwC = 0;
        pipe.headLoss = 0;
        pipe.diameter = 0;
    }
    for (int k = 1; k <= MaxLoops; ++k) {
        for (int j = 1; j <= MaxPipesPerLoop; ++j)
            net.loops[k].entries[j] = 0;
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        Node& node = net.nodes[n];
        node.pressureHead = 0;
        node.pressureIncrease = 0;
        node.elevation = 0;
        node.inflow = 0;
        node.totalHead = 0;
    }
    for (int k = 1; k <= MaxLoops; ++k)
        net.loops[k].entryCount = 0;
}

}  // namespace pna
