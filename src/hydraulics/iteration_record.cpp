#include "hydraulics/iteration_record.hpp"

#include <algorithm>
#include <cmath>

namespace pna {

void IterationRecorder::FlowsStarted() {
    table_ = {};
    passOpen_ = false;
}

IterationPass& IterationRecorder::Current() {
    if (!passOpen_) {
        passOpen_ = true;
        loopsHeard_ = 0;
        if (table_.passes.size() <= KeptPasses) {
            table_.passes.emplace_back();
        } else {
            ++table_.passesLeftOut;  // the pass kept last so far is dropped for this one
        }
        table_.passes.back().largestCorrection = 0;
    }
    return table_.passes.back();
}

// The loops' vectors of a pass written over keep their room: a long run
// allocates only for its first passes.
void IterationRecorder::LoopCorrected(const LoopDetail& loop) {
    IterationPass& pass = Current();
    if (pass.loops.size() <= loopsHeard_) pass.loops.emplace_back();
    IterationLoop& kept = pass.loops[loopsHeard_++];
    kept.loop = loop.loop;
    kept.entries.assign(loop.entries.begin(), loop.entries.end());
    kept.headSum = loop.headSum;
    kept.derivativeSum = loop.derivativeSum;
    kept.correction = loop.correction;
    pass.largestCorrection = std::max(pass.largestCorrection, std::fabs(loop.correction));
}

void IterationRecorder::PassDone(const PassReport& report) {
    IterationPass& pass = Current();
    pass.loops.resize(loopsHeard_);
    pass.pass = report.pass;
    pass.tolerance = report.tolerance;
    passOpen_ = false;
}

void IterationRecorder::FlowsBalanced(const PassReport&) {
    table_.balanced = true;
}

}  // namespace pna
