// derivative_power_check: DerivativePowers against std::pow over every positive
// finite float, in both lanes, and where the machine has AVX2 the four-lane
// kernel of the tabled passes in each of its lanes, on up to eight cores.
// Prints the mismatches (the proof that the kernels store what std::pow stores)
// and how often std::pow had to decide, or the four-lane kernel left a lane undecided.

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "hydraulics/derivative_power.hpp"
#include "hydraulics/loop_pass.hpp"
#include "in_parallel.hpp"

namespace {

constexpr uint32_t kFirstPositive = 0x00000001;  // smallest subnormal
constexpr uint32_t kLastFinite = 0x7f7fffff;     // FLT_MAX
constexpr uint32_t kChunk = 1 << 20;
constexpr unsigned kMaxWorkers = 8;  // a shared machine

struct Tally {
    uint64_t mismatches = 0;
    uint64_t decidedByPow = 0;
    uint64_t fourLaneUndecided = 0;
    uint32_t firstMismatch = 0;
    Tally& operator+=(const Tally& other) {
        if (other.mismatches != 0 && mismatches == 0) firstMismatch = other.firstMismatch;
        mismatches += other.mismatches;
        decidedByPow += other.decidedByPow;
        fourLaneUndecided += other.fourLaneUndecided;
        return *this;
    }
};

const bool avx2 = pna::loop_pass::MachineHasAvx2();

// The float in lane bits % 4 of the four-lane kernel, beside its neighbours;
// where the kernel decides a lane its value must be std::pow's, and where it
// does not, std::pow's must be its value or its alternative. Returns whether
// the lane was left undecided.
template <typename Count>
bool CheckFourLanes(uint32_t bits, Count& count) {
    using pna::loop_pass::Lanes;
    float q[Lanes];
    const uint32_t lane = bits % Lanes;
    for (uint32_t i = 0; i < Lanes; ++i) {
        const uint32_t other = bits - lane + i;
        q[i] = std::bit_cast<float>(other >= kFirstPositive && other <= kLastFinite ? other : bits);
    }
    double power[Lanes];
    double alternative[Lanes];
    const int undecided = pna::loop_pass::KernelPowersAvx2(q, power, alternative);
    if ((undecided >> lane & 1) == 0) {
        count(bits, power[lane]);
        return false;
    }
    const double expected = std::pow(double{q[lane]}, double{pna::DerivativeExponent});
    if (expected != power[lane]) count(bits, alternative[lane]);
    return true;
}

// Each float in both lanes of the kernel: in lane 0 beside its successor, in
// lane 1 beside its predecessor.
Tally CheckRange(uint32_t first, uint32_t last) {
    Tally tally;
    const auto count = [&](uint32_t bits, double power) {
        const double expected =
            std::pow(double{std::bit_cast<float>(bits)}, double{pna::DerivativeExponent});
        if (std::bit_cast<uint64_t>(power) != std::bit_cast<uint64_t>(expected)) {
            if (tally.mismatches++ == 0) tally.firstMismatch = bits;
        }
    };
    for (uint32_t bits = first;; ++bits) {
        const uint32_t neighbour = bits == kLastFinite ? kFirstPositive : bits + 1;
        const float q = std::bit_cast<float>(bits);
        const float next = std::bit_cast<float>(neighbour);
        double power[2];
        pna::DerivativePowers(q, next, power);
        count(bits, power[0]);
        count(neighbour, power[1]);
        double kernel[2];
        if ((pna::KernelDerivativePowers(q, next, kernel) & 1) != 0) ++tally.decidedByPow;
        if (avx2 && CheckFourLanes(bits, count)) ++tally.fourLaneUndecided;
        if (bits == last) break;
    }
    return tally;
}

}  // namespace

int main() {
    const Tally total = pna::bench::InParallel<Tally>(
        kFirstPositive, uint64_t{kLastFinite} + 1, kChunk, kMaxWorkers,
        [](uint64_t first, uint64_t end, Tally& tally) {
            tally += CheckRange(static_cast<uint32_t>(first), static_cast<uint32_t>(end - 1));
        });
    const uint64_t inputs = uint64_t{kLastFinite} - kFirstPositive + 1;
    std::printf("four_lane_kernel=%s ", avx2 ? "checked" : "absent");
    std::printf("inputs=%" PRIu64 " mismatches=%" PRIu64 " decided_by_pow=%" PRIu64 " (%.3f%%)\n",
                inputs, total.mismatches, total.decidedByPow,
                100.0 * static_cast<double>(total.decidedByPow) / static_cast<double>(inputs));
    if (avx2)
        std::printf(
            "four_lane_undecided=%" PRIu64 " (%.3f%%)\n", total.fourLaneUndecided,
            100.0 * static_cast<double>(total.fourLaneUndecided) / static_cast<double>(inputs));
    if (total.mismatches != 0)
        std::printf("first mismatch at float bits 0x%08" PRIx32 "\n", total.firstMismatch);
    return total.mismatches == 0 ? 0 : 1;
}
