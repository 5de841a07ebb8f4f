#include "hydraulics/loop_pass.hpp"

#include <bitset>

namespace pna {

namespace {

// Loops of three and four entries (the textbook networks, plain grids) gain
// too: one group costs less than CorrectLoop's pairs of powers. Shorter loops
// are rare and left to CorrectLoop.
constexpr std::size_t kSmallestTabledLoop = 3;

}  // namespace

LoopPasses::LoopPasses(const SolverLoops& loops, const PipeValues& resistance, PassKernel kernel)
    : loops_(loops), resistance_(resistance) {
    // Without AVX2 the tables gain nothing over CorrectLoop.
    if (kernel == PassKernel::Exact || !loop_pass::MachineHasAvx2()) return;
    kernel_ = loop_pass::CorrectAvx2;
    int placed = 0;
    for (int k = 1; k <= loops.count(); ++k) {
        const std::span<const LoopPipe> entries = loops.Of(k);
        loop_pass::TabledLoop& loop = tabled_[k];
        loop = {pipe_.data() + placed,
                head_.data() + placed,
                slope_.data() + placed,
                sign_.data() + placed,
                static_cast<int>(entries.size()),
                0,
                entries.size() >= kSmallestTabledLoop};
        if (!loop.tabled) continue;
        std::bitset<MaxPipes + 1> named;
        for (const LoopPipe& entry : entries) {
            if (named[entry.pipe]) loop.tabled = false;
            named[entry.pipe] = true;
            const double resistanceK = resistance[entry.pipe];
            pipe_[placed] = entry.pipe;
            head_[placed] = entry.against ? -resistanceK : resistanceK;
            slope_[placed] = double{FlowExponent} * resistanceK;
            sign_[placed] = entry.against ? -1.0 : 1.0;
            ++placed;
        }
        // The filling entries name slot 0, which is never a pipe: they read
        // its flow of 0 and write it back unchanged.
        const int32_t filler = 0;
        while ((placed - (loop.pipe - pipe_.data())) % loop_pass::Lanes != 0) {
            pipe_[placed] = filler;
            head_[placed] = 0;
            slope_[placed] = 0;
            sign_[placed] = 0;
            ++placed;
        }
        loop.padded = static_cast<int>(placed - (loop.pipe - pipe_.data()));
    }
}

double LoopPasses::Run(PipeValues& flow) const {
    flow[0] = 0;  // the filling entries' flow
    double dq = 0;
    for (int k = 1; k <= loops_.count(); ++k) {
        const loop_pass::TabledLoop& loop = tabled_[k];
        if (kernel_ == nullptr || !loop.tabled || !kernel_(loop, flow, dq))
            dq = CorrectLoop(loops_.Of(k), resistance_, flow);
    }
    return dq;
}

}  // namespace pna
