/*
 * Packs all loops' entries end to end in one array, leaving each loop a contiguous span.
 */
#include "hydraulics/loop_correction.hpp"

namespace pna {

SolverLoops::SolverLoops(const Network& net) : count_(net.loopCount) {
    int placed = 0;
    for (int k = 1; k <= net.loopCount; ++k) {
        const Loop& loop = net.loops[k];
        for (int j = 1; j <= loop.entryCount; ++j) {
            const float entry = loop.entries[j];
            const int pipe = LoopEntryPipe(entry);
            if (pipe == 0) continue;
            (void)net.pipes[pipe];  // a pipe beyond the table fails here
            items_[placed++] = LoopPipe{static_cast<int16_t>(pipe), entry < 0};
        }
        // Ends loop k and begins loop k + 1; equal to start_[k - 1] when nothing was placed, an
        // empty span.
        start_[k] = placed;
    }
}

}  // namespace pna
