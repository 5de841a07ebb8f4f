#include "hydraulics/iteration_record.hpp"

#include <algorithm>
#include <cmath>

namespace pna {

// The arenas are cleared, not freed: a new run records into the room of the last.
void IterationRecorder::FlowsStarted() {
    table_.passes.clear();
    table_.loops.clear();
    table_.entries.clear();
    table_.passesLeftOut = 0;
    table_.balanced = false;
    passOpen_ = false;
}

IterationPass& IterationRecorder::Current() {
    if (!passOpen_) {
        passOpen_ = true;
        if (table_.passes.size() <= KeptPasses) {
            table_.passes.push_back({0, 0, 0, table_.loops.size(), 0});
        } else {
            // The pass kept last so far is dropped for this one; its loops and
            // entries, the last in the arenas, give their room.
            ++table_.passesLeftOut;
            IterationPass& last = table_.passes.back();
            const std::size_t firstEntry = last.loopCount > 0
                                               ? table_.loops[last.firstLoop].firstEntry
                                               : table_.entries.size();
            table_.loops.resize(last.firstLoop);
            table_.entries.resize(firstEntry);
            last.loopCount = 0;
        }
        table_.passes.back().largestCorrection = 0;
    }
    return table_.passes.back();
}

void IterationRecorder::LoopCorrected(const LoopDetail& loop) {
    IterationPass& pass = Current();
    table_.AddLoop({loop.loop, 0, 0, loop.headSum, loop.derivativeSum, loop.correction},
                   loop.entries);
    pass.largestCorrection = std::max(pass.largestCorrection, std::fabs(loop.correction));
}

void IterationRecorder::PassDone(const PassReport& report) {
    IterationPass& pass = Current();
    pass.pass = report.pass;
    pass.tolerance = report.tolerance;
    passOpen_ = false;
}

void IterationRecorder::FlowsBalanced(const PassReport&) {
    table_.balanced = true;
}

}  // namespace pna
