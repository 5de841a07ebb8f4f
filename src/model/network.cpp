#include "model/network.hpp"

#include <cmath>

#include "model/checked_math.hpp"

namespace pna {

void ClearNetworkData(Network& net) {
    for (int p = 1; p <= net.pipeCount; ++p)
        net.pipes[p] = Pipe{};  // a pipe keeps none of its fields
    for (int k = 1; k <= MaxLoops; ++k) {
        Loop& loop = net.loops[k];
        loop.entryCount = 0;
        for (int j = 1; j <= MaxPipesPerLoop; ++j)
            loop.entries[j] = 0;
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        Node& node = net.nodes[n];
        node.pressureHead = 0;
        node.pressureIncrease = 0;
        node.elevation = 0;
        node.inflow = 0;
        node.totalHead = 0;
    }
    // An imported model's IDs and its lengths setting belong to the data erased.
    net.ids = ItemIds{};
    net.pipeLengths = PipeLengths::FromPlan;
}

}  // namespace pna
