#pragma once
// The Hardy Cross iteration table of a solve: every loop of every pass as the
// solver summed and corrected it (the solver's observer hears it, the reports
// lay it out).

#include <cstdint>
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

struct IterationLoop {
    int loop = 0;
    std::vector<LoopEntryDetail> entries;
    float headSum = 0;
    float derivativeSum = 0;
    double correction = 0;
};

struct IterationPass {
    int pass = 0;
    float tolerance = 0;           // the one the last loop's correction was tested against
    double largestCorrection = 0;  // the largest |dq| of the pass's loops
    std::vector<IterationLoop> loops;
};

struct IterationTable {
    // Passes 1.. in order; when passesLeftOut > 0 the last one kept is the run's
    // last pass and those before it the first ones.
    std::vector<IterationPass> passes;
    int passesLeftOut = 0;
    bool balanced = false;  // the passes ended by the tolerance test
};

}  // namespace pna
