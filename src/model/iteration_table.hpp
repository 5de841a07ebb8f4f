#pragma once
// The Hardy Cross iteration table of a solve: every loop of every pass as the
// solver summed and corrected it (the solver's observer hears it, the reports
// lay it out). The loops and entries of all kept passes lie in two flat
// arenas, in order, so that recording a loop allocates nothing once they have
// grown.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pna {

// One entry of a loop as its correction summed it: the pipe, negative when it
// runs against the loop, its K and flow before the correction, its signed head
// term K Q |Q|^0.85 and K |Q|^0.85 (the term's h/Q); 0 for a pipe without flow.
struct LoopEntryDetail {
    int16_t pipe = 0;
    float resistance = 0;
    float flow = 0;
    double head = 0;
    double headPerFlow = 0;
};

// A loop's entries are entries[firstEntry] on, entryCount of them.
struct IterationLoop {
    int loop = 0;
    std::size_t firstEntry = 0;
    std::size_t entryCount = 0;
    float headSum = 0;
    float derivativeSum = 0;
    double correction = 0;
};

// A pass's loops are loops[firstLoop] on, loopCount of them.
struct IterationPass {
    int pass = 0;
    float tolerance = 0;           // the one the last loop's correction was tested against
    double largestCorrection = 0;  // the largest |dq| of the pass's loops
    std::size_t firstLoop = 0;
    std::size_t loopCount = 0;
};

struct IterationTable {
    // Passes 1.. in order; when passesLeftOut > 0 the last one kept is the run's
    // last pass and those before it the first ones.
    std::vector<IterationPass> passes;
    std::vector<IterationLoop> loops;
    std::vector<LoopEntryDetail> entries;
    int passesLeftOut = 0;
    bool balanced = false;  // the passes ended by the tolerance test

    std::span<const IterationLoop> LoopsOf(const IterationPass& pass) const {
        return {loops.data() + pass.firstLoop, pass.loopCount};
    }
    std::span<const LoopEntryDetail> EntriesOf(const IterationLoop& loop) const {
        return {entries.data() + loop.firstEntry, loop.entryCount};
    }
    // Appends a loop and its entries to the arenas (the pass that counts it
    // is the caller's).
    void AddLoop(IterationLoop loop, std::span<const LoopEntryDetail> loopEntries) {
        loop.firstEntry = entries.size();
        loop.entryCount = loopEntries.size();
        entries.insert(entries.end(), loopEntries.begin(), loopEntries.end());
        loops.push_back(loop);
    }
};

}  // namespace pna
