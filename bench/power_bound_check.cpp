// power_bound_check: the register kernel's bounds of q^0.85 against std::pow
// over every positive finite float, subnormals included, on up to four cores.
// Each float is taken in lane bits % 4 beside its neighbours (every step of the
// kernel is lane by lane). Proves low <= std::pow <= high for all of them and
// prints the largest relative error of the kernel's value (the bounds' middle)
// against the bound it is given, and the seconds taken.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "hydraulics/hazen_williams.hpp"
#include "hydraulics/loop_pass.hpp"
#include "in_parallel.hpp"
#include "power_bounds_avx2.hpp"

namespace {

constexpr int kLanes = 4;

// The bounds of four positive finite floats' powers.
PNA_AVX2 void Bounds(const float (&q)[kLanes], double (&low)[kLanes], double (&high)[kLanes]) {
    __m256d lower;
    __m256d upper;
    pna::power_bounds::DerivativePowerBounds(_mm256_cvtps_pd(_mm_loadu_ps(q)), lower, upper);
    _mm256_storeu_pd(low, lower);
    _mm256_storeu_pd(high, upper);
}

constexpr uint32_t kFirstPositive = 0x00000001;  // smallest subnormal
constexpr uint32_t kLastFinite = 0x7f7fffff;     // FLT_MAX
constexpr uint32_t kChunk = 1 << 20;
constexpr unsigned kMaxWorkers = 4;  // a shared machine

struct Tally {
    uint64_t outside = 0;  // std::pow not within the bounds
    uint32_t firstOutside = 0;
    double largestError = 0;
    uint32_t largestAt = 0;
    Tally& operator+=(const Tally& other) {
        // The lowest float where several share the figure, whatever order the
        // workers finish in.
        if (other.outside != 0 && (outside == 0 || other.firstOutside < firstOutside))
            firstOutside = other.firstOutside;
        outside += other.outside;
        if (other.largestError > largestError ||
            (other.largestError == largestError && other.largestAt < largestAt)) {
            largestError = other.largestError;
            largestAt = other.largestAt;
        }
        return *this;
    }
};

// The floats of [first, last] in groups of four neighbours; the group's places
// outside the positive finite floats take the group's first float in range.
Tally CheckRange(uint32_t first, uint32_t last) {
    Tally tally;
    for (uint64_t group = first - first % kLanes; group <= last; group += kLanes) {
        float q[kLanes];
        for (int lane = 0; lane < kLanes; ++lane) {
            const uint64_t bits = std::clamp<uint64_t>(group + lane, kFirstPositive, kLastFinite);
            q[lane] = std::bit_cast<float>(static_cast<uint32_t>(bits));
        }
        double low[kLanes];
        double high[kLanes];
        Bounds(q, low, high);
        for (int lane = 0; lane < kLanes; ++lane) {
            const uint64_t bits = group + lane;
            if (bits < first || bits > last) continue;
            const double expected = std::pow(double{q[lane]}, double{pna::DerivativeExponent});
            if (!(low[lane] <= expected && expected <= high[lane])) {
                if (tally.outside++ == 0) tally.firstOutside = static_cast<uint32_t>(bits);
            }
            const double error = std::fabs(0.5 * (low[lane] + high[lane]) / expected - 1);
            if (error > tally.largestError) {
                tally.largestError = error;
                tally.largestAt = static_cast<uint32_t>(bits);
            }
        }
    }
    return tally;
}

}  // namespace

int main() {
    if (!pna::loop_pass::MachineHasAvx2()) {
        std::printf("no AVX2 and FMA on this machine: nothing to check\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const Tally total = pna::bench::InParallel<Tally>(
        kFirstPositive, uint64_t{kLastFinite} + 1, kChunk, kMaxWorkers,
        [](uint64_t first, uint64_t end, Tally& tally) {
            tally += CheckRange(static_cast<uint32_t>(first), static_cast<uint32_t>(end - 1));
        });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t inputs = uint64_t{kLastFinite} - kFirstPositive + 1;
    std::printf("inputs=%" PRIu64 " outside_bounds=%" PRIu64 " largest_error=%.3e (at 0x%08" PRIx32
                ") bound=%.3e seconds=%.1f\n",
                inputs, total.outside, total.largestError, total.largestAt,
                pna::power_bounds::kRelativeError, seconds);
    if (total.outside != 0)
        std::printf("first outside the bounds at float bits 0x%08" PRIx32 "\n", total.firstOutside);
    return total.outside == 0 ? 0 : 1;
}
