// The tabled loop correction in AVX2: four entries at a time, the power kernel
// of derivative_power.hpp lane for lane on the same tables (std::pow where it
// leaves a lane undecided), its steps fused where a fused step is shorter and
// rounds no worse. Only the kernel fuses, by explicit intrinsics: with
// -ffp-contract=off no product of the loop's own sums is fused with a sum.

#include <immintrin.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "hydraulics/avx2_target.hpp"
#include "hydraulics/derivative_power.hpp"
#include "hydraulics/loop_pass.hpp"

namespace pna::loop_pass {
namespace {

using namespace derivative_power;

// The whole-loop range proof. Each head term is K q^1.85 and each derivative
// term 1.85 K q^0.85, both at most |K| max(1, q)^2 (a rounded power of q never
// passes q for q >= 1, nor 1 below). A partial sum of up to 50 terms, each
// rounded twice, stays within 1.00001 times the sum of the bounds; with 1.85
// for the derivative, a bound sum up to FLT_MAX / 4 leaves every stored partial
// sum finite. Every update q -/+ dq of a loop that names each pipe once is at
// most |q| + |dq| in size. A flow below the normal floats is left to CorrectLoop.
constexpr double kSumBoundLimit = FLT_MAX / 4.0;
constexpr double kSmallestTabledFlow = FLT_MIN;

constexpr uint64_t kFractionBits = (uint64_t{1} << 52) - 1;
constexpr uint64_t kExponentBits = uint64_t{0x7ff} << 52;
constexpr uint64_t kSignBit = uint64_t{1} << 63;

PNA_AVX2 inline __m256d Broadcast(double value) {
    return _mm256_set1_pd(value);
}

PNA_AVX2 inline __m256i Broadcast64(uint64_t value) {
    return _mm256_set1_epi64x(static_cast<long long>(value));
}

// The table entries of each lane.
struct Entries {
    const Split* scale[Lanes];
    const Reduction* reduction[Lanes];
};

// A lane's entries from the bits of its flow as a double: any positive finite float.
inline void EntriesOfDouble(uint64_t bits, int lane, Entries& entries) {
    entries.scale[lane] = &ExponentPowers[static_cast<int>(bits >> 52) - 1023 - MinExponent];
    entries.reduction[lane] = &Reductions[(bits >> (52 - IndexBits)) & (ReductionCount - 1)];
}

// The same entries from the bits of a normal float of either sign, whose exponent and
// top fraction bits are its double's; they are taken as the flow is loaded, without
// waiting for its conversion. Any other float gets entries in the tables, not its own.
inline void EntriesOfFloat(uint32_t bits, int lane, Entries& entries) {
    constexpr uint32_t FloatExponentBits = 0xff;
    entries.scale[lane] =
        &ExponentPowers[static_cast<int>((bits >> 23) & FloatExponentBits) - 127 - MinExponent];
    entries.reduction[lane] = &Reductions[(bits >> (23 - IndexBits)) & (ReductionCount - 1)];
}

// The two neighbouring doubles at each lane's address, as the vector of the
// first ones and that of the second: one load a lane and few shuffles.
PNA_AVX2 inline void LoadPairs(const double* lane0, const double* lane1, const double* lane2,
                               const double* lane3, __m256d& first, __m256d& second) {
    const __m256d even =
        _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(lane0)), _mm_loadu_pd(lane2), 1);
    const __m256d odd =
        _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(lane1)), _mm_loadu_pd(lane3), 1);
    first = _mm256_unpacklo_pd(even, odd);
    second = _mm256_unpackhi_pd(even, odd);
}
// The pairs the kernel loads.
static_assert(offsetof(Split, lo) == sizeof(double));
static_assert(offsetof(Reduction, power) + offsetof(Split, hi) == sizeof(double));

// KernelDerivativePowers on four positive finite flows, given their entries;
// undecided gets the lanes (bits 0 to 3) it cannot decide, and alternative in
// those lanes the neighbour of the result on the side of its rounding error
// (elsewhere the result itself): std::pow gives one of the two
// (bench/derivative_power_check shows it for every float).
PNA_AVX2 inline __m256d KernelPowers(__m256d q, const Entries& entries, int& undecided,
                                     __m256d& alternative) {
    const __m256i bits = _mm256_castpd_si256(q);
    const Split* const(&scale)[Lanes] = entries.scale;
    const Reduction* const(&reduction)[Lanes] = entries.reduction;
    __m256d scaleHi, scaleLo, reciprocal, powerHi;
    LoadPairs(&scale[0]->hi, &scale[1]->hi, &scale[2]->hi, &scale[3]->hi, scaleHi, scaleLo);
    LoadPairs(&reduction[0]->reciprocal, &reduction[1]->reciprocal, &reduction[2]->reciprocal,
              &reduction[3]->reciprocal, reciprocal, powerHi);
    const __m256d powerLo = _mm256_setr_pd(reduction[0]->power.lo, reduction[1]->power.lo,
                                           reduction[2]->power.lo, reduction[3]->power.lo);

    const __m256d m = _mm256_castsi256_pd(_mm256_or_si256(
        _mm256_and_si256(bits, Broadcast64(kFractionBits)), Broadcast64(uint64_t{1023} << 52)));
    // m c - 1 is exact (24 by 20 significant bits): fused, the same r in one step.
    const __m256d r = _mm256_fmsub_pd(m, reciprocal, Broadcast(1.0));
    // (1 + r)^a - 1 to r^5: the r^6 term stays below 2^-67 of the result.
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d low = _mm256_fmadd_pd(Broadcast(Series[1]), r, Broadcast(Series[0]));
    const __m256d high = _mm256_fmadd_pd(Broadcast(Series[3]), r, Broadcast(Series[2]));
    const __m256d tail = _mm256_fmadd_pd(high, r2, low);
    const __m256d series =
        _mm256_fmadd_pd(tail, r2, _mm256_mul_pd(Broadcast(double{DerivativeExponent}), r));

    const __m256d head = _mm256_mul_pd(scaleHi, powerHi);  // exact
    const __m256d rest = _mm256_add_pd(_mm256_mul_pd(scaleHi, powerLo),
                                       _mm256_mul_pd(scaleLo, _mm256_add_pd(powerHi, powerLo)));
    const __m256d small = _mm256_fmadd_pd(series, _mm256_add_pd(head, rest), rest);
    const __m256d result = _mm256_add_pd(head, small);
    const __m256d error = _mm256_sub_pd(small, _mm256_sub_pd(result, head));  // exact

    const __m256i resultBits = _mm256_castpd_si256(result);
    const __m256d halfUlp = _mm256_castsi256_pd(_mm256_sub_epi64(
        _mm256_and_si256(resultBits, Broadcast64(kExponentBits)), Broadcast64(uint64_t{53} << 52)));
    const __m256d size = _mm256_andnot_pd(_mm256_castsi256_pd(Broadcast64(kSignBit)), error);
    const __m256d nearBoundary =
        _mm256_cmp_pd(size, _mm256_mul_pd(Broadcast(SafeHalfUlpFraction), halfUlp), _CMP_GT_OQ);
    const __m256i powerOfTwo = _mm256_cmpeq_epi64(
        _mm256_and_si256(resultBits, Broadcast64(kFractionBits)), _mm256_setzero_si256());
    undecided = _mm256_movemask_pd(_mm256_or_pd(nearBoundary, _mm256_castsi256_pd(powerOfTwo)));
    // One step down (all ones) below a negative error, else one step up.
    const __m256i below =
        _mm256_castpd_si256(_mm256_cmp_pd(error, _mm256_setzero_pd(), _CMP_LT_OQ));
    alternative = _mm256_castsi256_pd(
        _mm256_add_epi64(resultBits, _mm256_or_si256(below, _mm256_set1_epi64x(1))));
    return result;
}

// Without a branch: both compares are taken at once.
bool SameSums(float head0, float derivative0, float head1, float derivative1) {
    return ((std::bit_cast<uint32_t>(head0) ^ std::bit_cast<uint32_t>(head1)) |
            (std::bit_cast<uint32_t>(derivative0) ^ std::bit_cast<uint32_t>(derivative1))) == 0;
}

}  // namespace

bool MachineHasAvx2() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

PNA_AVX2 int KernelPowersAvx2(const float (&q)[Lanes], double (&power)[Lanes],
                              double (&alternative)[Lanes]) {
    // Normal flows as the passes take them.
    Entries entries;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (q[lane] >= FLT_MIN)
            EntriesOfFloat(std::bit_cast<uint32_t>(q[lane]), lane, entries);
        else
            EntriesOfDouble(std::bit_cast<uint64_t>(double{q[lane]}), lane, entries);
    }
    int undecided = 0;
    __m256d other;
    _mm256_storeu_pd(power,
                     KernelPowers(_mm256_cvtps_pd(_mm_loadu_ps(q)), entries, undecided, other));
    _mm256_storeu_pd(alternative, other);
    return undecided;
}

namespace {

// Four entries taken from their pipes' flows: the flow, the kernel's power and
// its alternative, K and the slope, and what the head term of a pipe without
// flow adds.
struct TakenEntries {
    __m256d q;
    __m256d k;
    __m256d slope;
    __m256d nothing;
    __m256d power;
    __m256d alternative;
    int undecided;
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

// The entries of a flow of 0 or a subnormal one are not its own: the first's
// power is not used, and a loop with the second is left to CorrectLoop.
// A pipe without flow adds nothing, and no mask waits for the power: its power
// is finite (from the entries of 0 bits, m = 1), its head term that times its
// flow of 0 with the sign bit set, and its slope is taken as 0. Adding -0
// changes no sum, not even a head sum of -0 (its terms below the floats); +0
// would turn that into +0.
PNA_AVX2 inline TakenEntries TakeEntries(const PipeValues& flow, const int32_t* pipe,
                                         const double* head, const double* slope,
                                         RangeChecks& checks) {
    const __m256d signBit = _mm256_castsi256_pd(Broadcast64(kSignBit));
    float lane[Lanes];
    Entries entries;
    for (int j = 0; j < Lanes; ++j) {
        lane[j] = flow[pipe[j]];
        EntriesOfFloat(std::bit_cast<uint32_t>(lane[j]), j, entries);
    }
    TakenEntries taken;
    taken.q = _mm256_cvtps_pd(_mm_loadu_ps(lane));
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
    taken.undecided = 0;
    taken.power = KernelPowers(size, entries, taken.undecided, taken.alternative);
    taken.slope = _mm256_andnot_pd(noFlow, _mm256_loadu_pd(slope));
    taken.nothing = _mm256_and_pd(noFlow, signBit);
    return taken;
}

}  // namespace

PNA_AVX2 bool CorrectAvx2(const TabledLoop& loop, PipeValues& flow, double& dq) {
    alignas(32) std::array<double, PaddedLoop> current;
    alignas(32) std::array<double, PaddedLoop> headTerm;
    alignas(32) std::array<double, PaddedLoop> slopeTerm;
    // The terms of the kernel's alternative (in decided lanes, its value).
    alignas(32) std::array<double, PaddedLoop> otherHead;
    alignas(32) std::array<double, PaddedLoop> otherSlope;
    const __m256d zero = _mm256_setzero_pd();
    RangeChecks checks{zero, zero, zero};
    for (int i = 0; i < loop.padded; i += Lanes) {
        const TakenEntries taken =
            TakeEntries(flow, loop.pipe + i, loop.head + i, loop.slope + i, checks);
        _mm256_store_pd(current.data() + i, taken.q);
        _mm256_store_pd(headTerm.data() + i, taken.Head(taken.power));
        _mm256_store_pd(slopeTerm.data() + i, _mm256_mul_pd(taken.slope, taken.power));
        _mm256_store_pd(otherHead.data() + i, taken.Head(taken.alternative));
        _mm256_store_pd(otherSlope.data() + i, _mm256_mul_pd(taken.slope, taken.alternative));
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
        const float nextHead = static_cast<float>(head + headTerm[e]);
        const float nextDerivative = static_cast<float>(derivative + slopeTerm[e]);
        // Both candidates' sums are taken beside the chain, off its path.
        if (!SameSums(nextHead, nextDerivative, static_cast<float>(head + otherHead[e]),
                      static_cast<float>(derivative + otherSlope[e]))) [[unlikely]] {
            // The two candidates store different sums: std::pow decides.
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

// A float's bits in either of two stored sums differ.
PNA_AVX2 inline __m256i SumsDiffer(__m256d sum0, __m256d sum1) {
    return _mm256_xor_si256(
        _mm256_cmpeq_epi64(_mm256_castpd_si256(sum0), _mm256_castpd_si256(sum1)),
        _mm256_set1_epi64x(-1));
}

// The sum stored as a float, held as a double.
PNA_AVX2 inline __m256d Stored(__m256d sum) {
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(sum));
}

}  // namespace

// CorrectAvx2's steps with a loop in each lane: the same terms, sums, checks
// and updates, lane by lane (the bound of each lane's loop summed in another
// order, which its proof allows). Where a lane's power is undecided and its
// two candidates store different sums the lanes are left to CorrectAvx2 and
// std::pow.
PNA_AVX2 bool CorrectLanesAvx2(const LaneGroup& group, PipeValues& flow, double (&dq)[Lanes]) {
    alignas(32) double current[MaxPipesPerLoop][Lanes];
    const __m256d signBit = _mm256_castsi256_pd(Broadcast64(kSignBit));
    const __m256d one = Broadcast(1.0);
    const __m256d zero = _mm256_setzero_pd();
    RangeChecks checks{zero, zero, zero};
    __m256i differ = _mm256_setzero_si256();
    __m256d head = zero;
    __m256d derivative = zero;
    for (int i = 0; i < group.entries; ++i) {
        const int at = i * Lanes;
        const TakenEntries taken =
            TakeEntries(flow, group.pipe + at, group.head + at, group.slope + at, checks);
        _mm256_store_pd(current[i], taken.q);
        const __m256d nextHead = Stored(_mm256_add_pd(head, taken.Head(taken.power)));
        const __m256d nextDerivative =
            Stored(_mm256_add_pd(derivative, _mm256_mul_pd(taken.slope, taken.power)));
        // A decided lane's power is std::pow's: only the others' candidates are compared.
        if (taken.undecided != 0) [[unlikely]] {
            const __m256i candidatesDiffer = _mm256_or_si256(
                SumsDiffer(nextHead, Stored(_mm256_add_pd(head, taken.Head(taken.alternative)))),
                SumsDiffer(nextDerivative,
                           Stored(_mm256_add_pd(derivative,
                                                _mm256_mul_pd(taken.slope, taken.alternative)))));
            const __m256i lanes = _mm256_cmpgt_epi64(
                _mm256_and_si256(Broadcast64(static_cast<uint64_t>(taken.undecided)),
                                 _mm256_setr_epi64x(1, 2, 4, 8)),
                _mm256_setzero_si256());
            differ = _mm256_or_si256(differ, _mm256_and_si256(candidatesDiffer, lanes));
        }
        head = nextHead;
        derivative = nextDerivative;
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
    if (_mm256_movemask_pd(fails) != 0 || !_mm256_testz_si256(differ, differ)) return false;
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
