#include "hydraulics/iteration_record.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace pna {

namespace {

// Keeps each entry's pipe, K, flow and terms as CorrectLoop sums them, and the
// loop's sums as stored.
class EntryDetails {
  public:
    EntryDetails(std::span<const LoopPipe> loop, const PipeValues& resistance,
                 const PipeValues& flow) {
        for (const LoopPipe& entry : loop) {
            const int16_t pipe = entry.against ? static_cast<int16_t>(-entry.pipe) : entry.pipe;
            entries_[count_++] = {pipe, resistance[entry.pipe], flow[entry.pipe], 0, 0};
        }
    }
    void Sums(float head, float derivative) {
        head_ = head;
        derivative_ = derivative;
    }
    void Terms(std::size_t i, double head, double headPerFlow) {
        entries_[i].head = head;
        entries_[i].headPerFlow = headPerFlow;
    }
    void AddTo(IterationTable& table, int loop, double dq) const {
        table.AddLoop({loop, 0, 0, head_, derivative_, dq}, {entries_.data(), count_});
    }

  private:
    std::array<LoopEntryDetail, MaxPipesPerLoop> entries_;
    std::size_t count_ = 0;
    float head_ = 0;
    float derivative_ = 0;
};

}  // namespace

// The arenas are cleared, not freed: a new run records into the room of the last.
void IterationRecorder::FlowsStarted() {
    table_.passes.clear();
    table_.loops.clear();
    table_.entries.clear();
    table_.passesLeftOut = 0;
    table_.balanced = false;
    passOpen_ = false;
    laidOut_ = true;
    loops_.reset();
    width_ = 0;
    startFlows_.clear();
}

IterationPass& IterationRecorder::Current() {
    if (!passOpen_) {
        passOpen_ = true;
        if (table_.passes.size() <= KeptPasses) {
            table_.passes.emplace_back();
            startFlows_.resize(table_.passes.size() * width_);
        } else {
            // The pass kept last so far is dropped for this one, and gives its room.
            ++table_.passesLeftOut;
            table_.passes.back().loopCount = 0;
        }
    }
    return table_.passes.back();
}

void IterationRecorder::LoopsCorrected(const PassDetail& detail) {
    if (!loops_) {
        loops_.emplace(*detail.loops);
        resistance_ = *detail.resistance;
        width_ = 1;
        for (int k = 1; k <= loops_->count(); ++k) {
            for (const LoopPipe& entry : loops_->Of(k))
                width_ = std::max(width_, static_cast<std::size_t>(entry.pipe) + 1);
        }
    }
    IterationPass& pass = Current();
    std::copy_n(detail.startFlows->begin(), width_, startFlows_.end() - width_);
    pass.loopCount = static_cast<std::size_t>(detail.corrected);
    laidOut_ = false;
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

const IterationTable& IterationRecorder::table() {
    if (!laidOut_) LayOut();
    return table_;
}

// Each kept pass again from the flows it started from, by the exact passes: the
// solver's passes stored their every value.
void IterationRecorder::LayOut() {
    table_.loops.clear();
    table_.entries.clear();
    PipeValues flow;
    for (std::size_t i = 0; i < table_.passes.size(); ++i) {
        IterationPass& pass = table_.passes[i];
        std::copy_n(startFlows_.begin() + i * width_, width_, flow.begin());
        pass.firstLoop = table_.loops.size();
        pass.largestCorrection = 0;
        for (int k = 1; k <= static_cast<int>(pass.loopCount); ++k) {
            EntryDetails details(loops_->Of(k), resistance_, flow);
            const double dq = CorrectLoop(loops_->Of(k), resistance_, flow, details);
            details.AddTo(table_, k, dq);
            pass.largestCorrection = std::max(pass.largestCorrection, std::fabs(dq));
        }
    }
    laidOut_ = true;
}

}  // namespace pna
