// The tabled loop correction in AVX2: four entries at a time, each loop sum
// carried twice, from the lower and the upper bound of every power
// (power_bounds_avx2.hpp), std::pow deciding an entry only where the two store
// different sums. Only the power fuses, by explicit intrinsics: with
// -ffp-contract=off no product of the loop's own sums is fused with a sum.

#include <immintrin.h>

#include <bit>
#include <cfloat>
#include <cmath>

#include "hydraulics/derivative_power.hpp"
#include "hydraulics/loop_pass.hpp"
#include "hydraulics/power_bounds_avx2.hpp"

namespace pna::loop_pass {
namespace {

using power_bounds::Broadcast;
using power_bounds::Broadcast64;

// The whole-loop range proof. Each head term is K q^1.85 and each derivative
// term 1.85 K q^0.85, both at most |K| max(1, q)^2 (a bound of q's power passes
// q for q >= 1, or 1 below, by a factor of 1 + 2^-40 at most). A partial sum of up to 50 terms,
// each rounded twice, stays within 1.00001 times the sum of the bounds; with 1.85 for the
// derivative, a bound sum up to FLT_MAX / 4 leaves every stored partial sum finite. Every update q
// -/+ dq of a loop that names each pipe once is at most |q| + |dq| in size. A flow below the normal
// floats is left to CorrectLoop.
constexpr double kSumBoundLimit = FLT_MAX / 4.0;
constexpr double kSmallestTabledFlow = FLT_MIN;

constexpr uint64_t kSignBit = uint64_t{1} << 63;

// Without a branch: both compares are taken at once.
bool SameSums(float head0, float derivative0, float head1, float derivative1) {
    return ((std::bit_cast<uint32_t>(head0) ^ std::bit_cast<uint32_t>(head1)) |
            (std::bit_cast<uint32_t>(derivative0) ^ std::bit_cast<uint32_t>(derivative1))) == 0;
}

}  // namespace

bool MachineHasAvx2() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

namespace {

// Four entries taken from their pipes' flows: the flow, the bounds of its
// power, K and the slope, and what the head term of a pipe without flow adds.
struct TakenEntries {
    __m256d q;
    __m256d k;
    __m256d slope;
    __m256d nothing;
    __m256d low;
    __m256d high;
    // The head term K q x power, or nothing without flow.
    PNA_AVX2 __m256d Head(__m256d ofPower) const {
        return _mm256_or_pd(_mm256_mul_pd(k, _mm256_mul_pd(q, ofPower)), nothing);
    }
};

// What the whole-loop range proof needs of a loop's entries, lane by lane.
// All zero at first.
struct RangeChecks {
    __m256d bound;
    __m256d largest;
    __m256d subnormal;
};

// A loop with a subnormal flow is left to CorrectLoop. A pipe without flow
// adds nothing, and no mask waits for the power: its power is finite (not its
// own), its head term that times its flow of 0 with the sign bit set, and its
// slope is taken as 0. Adding -0 changes no sum, not even a head sum of -0 (its
// terms below the floats); +0 would turn that into +0.
PNA_AVX2 inline TakenEntries TakeEntries(const PipeValues& flow, const int32_t* pipe,
                                         const double* head, const double* slope,
                                         RangeChecks& checks) {
    const __m256d signBit = _mm256_castsi256_pd(Broadcast64(kSignBit));
    TakenEntries taken;
    taken.q =
        _mm256_cvtps_pd(_mm_setr_ps(flow[pipe[0]], flow[pipe[1]], flow[pipe[2]], flow[pipe[3]]));
    const __m256d size = _mm256_andnot_pd(signBit, taken.q);
    const __m256d noFlow = _mm256_cmp_pd(size, _mm256_setzero_pd(), _CMP_EQ_OQ);
    taken.k = _mm256_loadu_pd(head);
    const __m256d m = _mm256_max_pd(size, Broadcast(1.0));
    checks.bound = _mm256_add_pd(
        checks.bound, _mm256_mul_pd(_mm256_andnot_pd(signBit, taken.k), _mm256_mul_pd(m, m)));
    checks.largest = _mm256_max_pd(checks.largest, size);
    checks.subnormal = _mm256_or_pd(
        checks.subnormal,
        _mm256_andnot_pd(noFlow, _mm256_cmp_pd(size, Broadcast(kSmallestTabledFlow), _CMP_LT_OQ)));
    power_bounds::DerivativePowerBounds(size, taken.low, taken.high);
    taken.slope = _mm256_andnot_pd(noFlow, _mm256_loadu_pd(slope));
    taken.nothing = _mm256_and_pd(noFlow, signBit);
    return taken;
}

}  // namespace

PNA_AVX2 bool CorrectAvx2(const TabledLoop& loop, PipeValues& flow, double& dq) {
    alignas(32) std::array<double, PaddedLoop> current;
    // The terms of the powers' lower and upper bounds.
    alignas(32) std::array<double, PaddedLoop> headLow;
    alignas(32) std::array<double, PaddedLoop> slopeLow;
    alignas(32) std::array<double, PaddedLoop> headHigh;
    alignas(32) std::array<double, PaddedLoop> slopeHigh;
    const __m256d zero = _mm256_setzero_pd();
    RangeChecks checks{zero, zero, zero};
    for (int i = 0; i < loop.padded; i += Lanes) {
        const TakenEntries taken =
            TakeEntries(flow, loop.pipe + i, loop.head + i, loop.slope + i, checks);
        _mm256_store_pd(current.data() + i, taken.q);
        _mm256_store_pd(headLow.data() + i, taken.Head(taken.low));
        _mm256_store_pd(slopeLow.data() + i, _mm256_mul_pd(taken.slope, taken.low));
        _mm256_store_pd(headHigh.data() + i, taken.Head(taken.high));
        _mm256_store_pd(slopeHigh.data() + i, _mm256_mul_pd(taken.slope, taken.high));
    }
    alignas(32) double lanes[Lanes];
    _mm256_store_pd(lanes, checks.bound);
    const double boundSum = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    if (_mm256_movemask_pd(checks.subnormal) != 0 || !(boundSum <= kSumBoundLimit)) return false;

    // Whole groups: a filling entry, without flow, adds -0, which changes no
    // sum, and the loops' trip counts stay few.
    float head = 0;
    float derivative = 0;
    for (int e = 0; e < loop.padded; ++e) {
        const float nextHead = static_cast<float>(head + headLow[e]);
        const float nextDerivative = static_cast<float>(derivative + slopeLow[e]);
        // The upper bound's sums are taken beside the chain, off its path. Each
        // stored sum rises (or falls) with the power, so where both bounds store
        // the same sum, std::pow's power stores it too.
        if (!SameSums(nextHead, nextDerivative, static_cast<float>(head + headHigh[e]),
                      static_cast<float>(derivative + slopeHigh[e]))) [[unlikely]] {
            // The bounds store different sums: std::pow decides.
            const double d = PlainDerivativePower(static_cast<float>(std::fabs(current[e])));
            head = static_cast<float>(head + loop.head[e] * (current[e] * d));
            derivative = static_cast<float>(derivative + loop.slope[e] * d);
            continue;
        }
        head = nextHead;
        derivative = nextDerivative;
    }
    // Divide's failures are CorrectLoop's to raise.
    if (derivative == 0) return false;
    dq = double{head} / derivative;
    _mm256_store_pd(lanes, checks.largest);
    const double largestFlow = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    // Also false for a quotient past the doubles.
    if (!(largestFlow + std::fabs(dq) <= FLT_MAX)) return false;
    for (int i = 0; i < loop.padded; i += Lanes) {
        for (int lane = 0; lane < Lanes; ++lane)
            flow[loop.pipe[i + lane]] =
                static_cast<float>(current[i + lane] - loop.sign[i + lane] * dq);
    }
    return true;
}

namespace {

// The bits in which the floats two sums store differ.
PNA_AVX2 inline __m128i StoredBitsDiffer(__m256d sum0, __m256d sum1) {
    return _mm_xor_si128(_mm_castps_si128(_mm256_cvtpd_ps(sum0)),
                         _mm_castps_si128(_mm256_cvtpd_ps(sum1)));
}

// The sum stored as a float, held as a double.
PNA_AVX2 inline __m256d Stored(__m256d sum) {
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(sum));
}

}  // namespace

// CorrectAvx2's steps with a loop in each lane: the same terms, sums, checks
// and updates, lane by lane (the bound of each lane's loop summed in another
// order, which its proof allows). Where a lane's bounds store different sums
// the lanes are left to CorrectAvx2 and std::pow.
PNA_AVX2 bool CorrectLanesAvx2(const LaneGroup& group, PipeValues& flow, double (&dq)[Lanes]) {
    alignas(32) double current[MaxPipesPerLoop][Lanes];
    // The terms of the powers' lower and upper bounds, all taken before the
    // sums: no sum waits for a power.
    alignas(32) double headLow[MaxPipesPerLoop][Lanes];
    alignas(32) double slopeLow[MaxPipesPerLoop][Lanes];
    alignas(32) double headHigh[MaxPipesPerLoop][Lanes];
    alignas(32) double slopeHigh[MaxPipesPerLoop][Lanes];
    const __m256d signBit = _mm256_castsi256_pd(Broadcast64(kSignBit));
    const __m256d one = Broadcast(1.0);
    const __m256d zero = _mm256_setzero_pd();
    RangeChecks checks{zero, zero, zero};
    __m128i differ = _mm_setzero_si128();
    __m256d head = zero;
    __m256d derivative = zero;
    for (int i = 0; i < group.entries; ++i) {
        const int at = i * Lanes;
        const TakenEntries taken =
            TakeEntries(flow, group.pipe + at, group.head + at, group.slope + at, checks);
        _mm256_store_pd(current[i], taken.q);
        _mm256_store_pd(headLow[i], taken.Head(taken.low));
        _mm256_store_pd(slopeLow[i], _mm256_mul_pd(taken.slope, taken.low));
        _mm256_store_pd(headHigh[i], taken.Head(taken.high));
        _mm256_store_pd(slopeHigh[i], _mm256_mul_pd(taken.slope, taken.high));
    }
    for (int i = 0; i < group.entries; ++i) {
        const __m256d headSum = _mm256_add_pd(head, _mm256_load_pd(headLow[i]));
        const __m256d derivativeSum = _mm256_add_pd(derivative, _mm256_load_pd(slopeLow[i]));
        differ = _mm_or_si128(
            differ, _mm_or_si128(
                        StoredBitsDiffer(headSum, _mm256_add_pd(head, _mm256_load_pd(headHigh[i]))),
                        StoredBitsDiffer(derivativeSum,
                                         _mm256_add_pd(derivative, _mm256_load_pd(slopeHigh[i])))));
        head = Stored(headSum);
        derivative = Stored(derivativeSum);
    }
    // A lane without a loop divides 0 by 1.
    const __m256d used = _mm256_cmp_pd(_mm256_setr_pd(0, 1, 2, 3),
                                       Broadcast(static_cast<double>(group.used)), _CMP_LT_OQ);
    derivative = _mm256_blendv_pd(one, derivative, used);
    const __m256d correction = _mm256_div_pd(head, derivative);
    const __m256d fails = _mm256_or_pd(
        _mm256_or_pd(checks.subnormal,
                     _mm256_cmp_pd(checks.bound, Broadcast(kSumBoundLimit), _CMP_NLE_UQ)),
        _mm256_or_pd(
            _mm256_cmp_pd(derivative, zero, _CMP_EQ_OQ),
            _mm256_cmp_pd(_mm256_add_pd(checks.largest, _mm256_andnot_pd(signBit, correction)),
                          Broadcast(FLT_MAX), _CMP_NLE_UQ)));
    if (_mm256_movemask_pd(fails) != 0 || !_mm_testz_si128(differ, differ)) return false;
    _mm256_storeu_pd(dq, correction);
    for (int i = 0; i < group.entries; ++i) {
        const int32_t* pipe = group.pipe + i * Lanes;
        float updated[Lanes];
        _mm_storeu_ps(updated,
                      _mm256_cvtpd_ps(_mm256_sub_pd(
                          _mm256_load_pd(current[i]),
                          _mm256_mul_pd(_mm256_loadu_pd(group.sign + i * Lanes), correction))));
        for (int j = 0; j < Lanes; ++j)
            flow[pipe[j]] = updated[j];
    }
    return true;
}

}  // namespace pna::loop_pass
