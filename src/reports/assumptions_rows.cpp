/*
 * Copies the network's pipes and loop entries from arrays used from index 1 into vectors that
 * start at 0, so pipe 1 becomes element 0.
 */
#include "reports/assumptions_rows.hpp"

namespace pna {

AssumptionsTable AssumptionsRows(const Network& net) {
    AssumptionsTable table{net.units, {}, {}};
    for (int p = 1; p <= net.pipeCount; ++p)
        table.pipes.push_back(net.pipes[p]);
    for (int l = 1; l <= net.loopCount; ++l) {
        const Loop& loop = net.loops[l];
        std::vector<float>& entries = table.loops.emplace_back();
        for (int k = 1; k <= loop.entryCount; ++k)
            entries.push_back(loop.entries[k]);
    }
    return table;
}

}  // namespace pna
