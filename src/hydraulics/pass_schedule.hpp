#pragma once
// Several Hardy Cross passes in flight at once, every flow read and written as
// in passes run one after another.
//
// A loop's level is one past the latest level of the earlier loops that share
// a pipe with it (0 when none does). Loops of one level share no pipe, and a
// pipe's loops come in loop order at rising levels, so one pass run level by
// level reads and writes every pipe in the order of the pass run loop by loop.
// Level l of pass p runs in slot lag (p - 1) + l, lag = 1 + the largest span
// (last level - first level) of the loops of any pipe. Take a pipe e, its
// first level a and last level b, b - a < lag:
// - pass p writes e last in slot lag (p - 1) + b, before pass p + 1 first
//   touches it in slot lag p + a > lag (p - 1) + b; pass p + 1 thus reads e
//   after every write of pass p and, within pass p + 1, as the pass alone;
// - pass p + 2 first touches e in slot lag (p + 1) + a, after pass p + 1 last
//   writes it: no later write comes before a read;
// - two passes touch e in one slot only at levels lag or more apart, which
//   the span rules out: the loops of a slot share no pipe and run in any order.
// A pass is finished in slot lag (p - 1) + last level. Pass p writes its flows
// into ring row p mod rows as well; at any slot, the passes writing are at
// most last level / lag + 1 beyond the last finished pass f, so with rows =
// last level / lag + 2 row f is a complete flow set until pass f + 1 finishes.

#include <array>
#include <cstdint>

#include "hydraulics/loop_correction.hpp"
#include "model/network.hpp"

namespace pna {

struct PassSchedule {
    static constexpr int MaxRows = MaxLoops + 1;

    explicit PassSchedule(const SolverLoops& loops);
    // More than one pass at once: else the passes gain nothing from it.
    bool overlaps() const { return lastLevel >= lag; }
    // The loops of one level: byLevel[levelStart[l]] to byLevel[levelStart[l + 1]].
    int levelBegin(int l) const { return levelStart[l]; }
    int levelEnd(int l) const { return levelStart[l + 1]; }

    int lag = 1;
    int lastLevel = 0;
    int rows = 2;
    std::array<int, MaxLoops + 1> level;    // by loop number
    std::array<int16_t, MaxLoops> byLevel;  // loop numbers, in loop order within a level
    std::array<int, MaxLoops + 2> levelStart{};
    // Every pipe any loop names, once.
    std::array<int16_t, MaxPipes> pipes;
    int pipeCount = 0;
};

}  // namespace pna
