#pragma once
// One Hardy Cross loop correction: the head sum and derivative sum of a loop's
// pipes in list order, the correction dq = head / derivative, applied at once.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hydraulics/derivative_power.hpp"
#include "hydraulics/hazen_williams.hpp"
#include "model/checked_math.hpp"
#include "model/network.hpp"

namespace pna {

// A loop entry that names a pipe, resolved once per run.
struct LoopPipe {
    int16_t pipe;
    bool against;  // the entry is negative: the pipe runs counterclockwise
};

// The loops of one run, entries that name no pipe left out. Loop, entry and
// pipe numbers beyond their tables fail with code 9 here.
class SolverLoops {
  public:
    explicit SolverLoops(const Network& net);
    int count() const { return count_; }
    std::span<const LoopPipe> Of(int loop) const {
        return {items_.data() + start_[loop - 1], items_.data() + start_[loop]};
    }

  private:
    int count_ = 0;
    std::array<int, MaxLoops + 1> start_{};
    // Only the places a run fills are read: no zero fill of the whole table.
    std::array<LoopPipe, MaxLoops * MaxPipesPerLoop> items_;
};

// Per-pipe values of a run, indexed by pipe number (validated by SolverLoops).
using PipeValues = std::array<float, MaxPipes + 1>;

// q^1.85 and q^0.85 of one pipe's flow magnitude q > 0.
struct FlowPowers {
    double full;
    double derivative;
};

// Both powers as the relation is written.
struct TwoPowers {
    static void Of(float q0, float q1, FlowPowers& powers0, FlowPowers& powers1) {
        powers0 = {Power(q0, FlowExponent), Power(q0, DerivativeExponent)};
        powers1 = {Power(q1, FlowExponent), Power(q1, DerivativeExponent)};
    }
};

// One power: q^1.85 = q x q^0.85 (1.85f - 1 is exactly 0.85f), taken in pairs by
// the kernel that stores what std::pow stores. The solver uses this form; the
// tests show it stores every value the two-power form stores. q is a positive
// finite float, so the power is finite and positive: none of Power's failures
// can arise.
struct SharedPower {
    static void Of(float q0, float q1, FlowPowers& powers0, FlowPowers& powers1) {
        double derivative[2];
        DerivativePowers(q0, q1, derivative);
        powers0 = {q0 * derivative[0], derivative[0]};
        powers1 = {q1 * derivative[1], derivative[1]};
    }
};

// Sees every stored partial sum and each entry's terms (the head term and
// K |Q|^0.85) by its place in the loop; the solver's trace sees nothing.
struct NoTrace {
    void Sums(float, float) {}
    void Terms(std::size_t, double, double) {}
};

// Corrects the flows of one loop and returns its correction dq. The powers are
// taken before the sums, which are then added in list order, each stored as a
// 32-bit float; a pipe without flow adds nothing. A derivative sum of 0 -> code 11.
template <typename Powers = SharedPower, typename Trace = NoTrace>
double CorrectLoop(std::span<const LoopPipe> loop, const PipeValues& resistance, PipeValues& flow,
                   Trace&& trace = {}) {
    // In pairs. A pipe without flow, and the lane after an odd last entry, take
    // a power that is never used: that of 2, which the kernel decides alone (1
    // would send its exact power to std::pow).
    constexpr float UnusedFlow = 2;
    std::array<FlowPowers, MaxPipesPerLoop + 1> powers;
    const auto magnitude = [&](std::size_t i) {
        const float q = i < loop.size() ? std::fabs(flow[loop[i].pipe]) : 0.0f;
        return q != 0 ? q : UnusedFlow;
    };
    for (std::size_t i = 0; i < loop.size(); i += 2)
        Powers::Of(magnitude(i), magnitude(i + 1), powers[i], powers[i + 1]);
    float head = 0;
    float derivative = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const float current = flow[loop[i].pipe];
        if (current == 0) continue;
        const double k = resistance[loop[i].pipe];
        const double sign = (current < 0) != loop[i].against ? -1.0 : 1.0;
        trace.Terms(i, sign * k * powers[i].full, k * powers[i].derivative);
        head = ToSingle(head + sign * k * powers[i].full);
        derivative = ToSingle(derivative + FlowExponent * k * powers[i].derivative);
        trace.Sums(head, derivative);
    }
    const double dq = Divide(head, derivative);
    for (const LoopPipe& entry : loop) {
        float& q = flow[entry.pipe];
        q = ToSingle(entry.against ? q + dq : q - dq);
    }
    return dq;
}

}  // namespace pna
