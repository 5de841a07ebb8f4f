#include "hydraulics/loop_pass.hpp"

#include <bitset>
#include <cfloat>
#include <cmath>

#include "hydraulics/derivative_power.hpp"
#include "hydraulics/loop_pass_range.hpp"

namespace pna {
namespace loop_pass {

bool CorrectPortable(const TabledLoop& loop, PipeValues& flow, double& dq) {
    std::array<float, PaddedLoop> current;
    std::array<double, PaddedLoop> power;
    LoopRange range;
    for (int i = 0; i < loop.padded; i += 2) {
        current[i] = flow[loop.pipe[i]];
        current[i + 1] = flow[loop.pipe[i + 1]];
        range.Add(current[i], loop.head[i]);
        range.Add(current[i + 1], loop.head[i + 1]);
        double pair[2];
        DerivativePowers(UsableFlow(current[i]), UsableFlow(current[i + 1]), pair);
        power[i] = pair[0];
        power[i + 1] = pair[1];
    }
    if (!range.SumsCannotFail()) return false;
    float head = 0;
    float derivative = 0;
    for (int i = 0; i < loop.count; ++i) {
        const double q = current[i];
        const double d = q != 0 ? power[i] : 0.0;
        head = static_cast<float>(head + loop.head[i] * (q * d));
        derivative = static_cast<float>(derivative + loop.slope[i] * d);
    }
    dq = Divide(head, derivative);
    if (!range.UpdatesCannotFail(dq)) return false;
    for (int i = 0; i < loop.count; ++i)
        flow[loop.pipe[i]] = static_cast<float>(current[i] - loop.sign[i] * dq);
    return true;
}

}  // namespace loop_pass

LoopPasses::LoopPasses(const SolverLoops& loops, const PipeValues& resistance, PassKernel kernel)
    : loops_(loops), resistance_(resistance) {
    if (kernel == PassKernel::Exact) return;
    kernel_ = kernel == PassKernel::Tabled && loop_pass::MachineHasAvx2()
                  ? loop_pass::CorrectAvx2
                  : loop_pass::CorrectPortable;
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
                true};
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
        // The filling entries read a pipe of the loop (any finite flow will do).
        const int32_t filler = entries.empty() ? 1 : entries[0].pipe;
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
    double dq = 0;
    for (int k = 1; k <= loops_.count(); ++k) {
        const loop_pass::TabledLoop& loop = tabled_[k];
        if (kernel_ == nullptr || !loop.tabled || !kernel_(loop, flow, dq))
            dq = CorrectLoop(loops_.Of(k), resistance_, flow);
    }
    return dq;
}

}  // namespace pna
