#include "model/network.hpp"

#include <cmath>

#include "model/checked_math.hpp"

namespace pna {

int LoopEntryPipe(float entry) {
    // Below 2^52, adding and taking away 2^52 rounds as RoundHalfEven does (in
    // the current rounding mode, like it) without a call into the library.
    constexpr double Shift = 0x1p52;
    const double size = std::fabs(static_cast<double>(entry));
    const double pipe = size < Shift ? (size + Shift) - Shift : RoundHalfEven(size);
    // Anything beyond the pipe table fails as an index when it is used; keep it
    // representable so that the failure is that one.
    return pipe > 1e9 || std::isnan(pipe) ? 1000000000 : static_cast<int>(pipe);
}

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
