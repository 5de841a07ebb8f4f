/*
 * Gives each loop a level above the earlier loops it shares a pipe with, derives the pass spacing
 * and ring size from those levels, then lists the loops by level.
 */
#include "hydraulics/pass_schedule.hpp"

#include <algorithm>

namespace pna {

PassSchedule::PassSchedule(const SolverLoops& loops) {
    constexpr int Untouched = -1;
    std::array<int, MaxPipes + 1> firstLevel;
    std::array<int, MaxPipes + 1> latestLevel;
    // Only the pipes the loops name are read: no fill of the whole tables.
    for (int k = 1; k <= loops.count(); ++k) {
        for (const LoopPipe& entry : loops.Of(k)) {
            firstLevel[entry.pipe] = Untouched;
            latestLevel[entry.pipe] = Untouched;
        }
    }
    for (int k = 1; k <= loops.count(); ++k) {
        int latest = Untouched;
        for (const LoopPipe& entry : loops.Of(k))
            latest = std::max(latest, latestLevel[entry.pipe]);
        // Untouched is -1, so a loop sharing no pipe with an earlier one gets level 0.
        level[k] = latest + 1;
        for (const LoopPipe& entry : loops.Of(k)) {
            if (firstLevel[entry.pipe] == Untouched) {
                firstLevel[entry.pipe] = level[k];
                pipes[pipeCount++] = entry.pipe;
            }
            latestLevel[entry.pipe] = level[k];
        }
        lastLevel = std::max(lastLevel, level[k]);
    }
    // A pipe whose loops run from level 1 to level 4 needs a lag of at least 4.
    for (int i = 0; i < pipeCount; ++i)
        lag = std::max(lag, 1 + latestLevel[pipes[i]] - firstLevel[pipes[i]]);
    rows = lastLevel / lag + 2;
    // Counted, then placed: loop order within each level.
    for (int k = 1; k <= loops.count(); ++k)
        ++levelStart[level[k] + 1];
    for (int l = 0; l <= lastLevel; ++l)
        levelStart[l + 1] += levelStart[l];
    // Placing advances these positions, so it works on a copy: levelBegin and levelEnd still need
    // levelStart unchanged.
    std::array<int, MaxLoops + 1> placed;
    std::copy(levelStart.begin(), levelStart.begin() + lastLevel + 1, placed.begin());
    for (int k = 1; k <= loops.count(); ++k)
        byLevel[placed[level[k]]++] = static_cast<int16_t>(k);
}

}  // namespace pna
