#pragma once
// q^0.85 of four flows in AVX2 registers, as a lower and an upper bound of the
// double std::pow(double{q}, double{0.85f}) stores. No table in memory:
//     q = 2^e x m, m in [1, 2);  q^a = 2^n x 2^f x c^-a x (1 + r)^a
// with a e = n + f (n whole, f in [0, 1), both exact), c the reciprocal of the
// midpoint of m's eighth of [1, 2), r = m c - 1 (|r| <= 1/17), 2^f and (1 + r)^a
// short series (tools/fit_derivative_power.py), c and c^-a eight entries held
// in registers and picked by permutes. power_bound_check proves that the bounds
// enclose std::pow's power for every positive float, and how near they lie.
// The solver keeps the tabled kernel of derivative_power.hpp: each loop sum
// carried from both bounds, std::pow deciding where they store different sums,
// stores the exact passes' sums too, but the series' FMA work made the grids'
// passes slower than the tables' loads.
// Only for functions built for AVX2 and FMA.

#include <immintrin.h>

#include <array>
#include <cstdint>

#include "hydraulics/avx2_target.hpp"
#include "hydraulics/hazen_williams.hpp"

namespace pna::power_bounds {

// The kernel's value is within this fraction of std::pow's for every positive
// float (the check's largest seen: less than half of it); the bounds are the
// value times 1 -/+ this.
inline constexpr double kRelativeError = 0x1p-41;

// Coefficients from the constant term up.
inline constexpr std::array<double, 10> kScaleSeries = {  // 2^f, f in [0, 1]
    0x1.fffffffffff59p-1,  0x1.62e42fefabc01p-1,  0x1.ebfbdff3fcf47p-3,  0x1.c6b08e45f078ap-5,
    0x1.3b2aa1627e958p-7,  0x1.5d8a7f0c3c7e3p-10, 0x1.42dc0e1902842p-13, 0x1.01d845ba9f4ffp-16,
    0x1.490544a7df145p-20, 0x1.35f411eb9d5c3p-23};
inline constexpr std::array<double, 7> kSeries = {  // (1 + r)^a, |r| <= 1/17
    0x1.0000000000000p+0,  0x1.b33334002a1dap-1, -0x1.051eb6157df1bp-4, 0x1.90621a502fb9bp-6,
    -0x1.ae695f9340905p-7, 0x1.0fff6e7c4ced6p-7, -0x1.78649890f44f1p-8};
inline constexpr std::array<double, 8> kReciprocals = {
    0x1.e1e1e1e1e1e1ep-1, 0x1.af286bca1af28p-1, 0x1.8618618618618p-1, 0x1.642c8590b2164p-1,
    0x1.47ae147ae147bp-1, 0x1.2f684bda12f68p-1, 0x1.1a7b9611a7b96p-1, 0x1.0842108421084p-1};
inline constexpr std::array<double, 8> kReciprocalPowers = {
    0x1.0d89a890dc569p+0, 0x1.2843865356693p+0, 0x1.4291ff70061a0p+0, 0x1.5c80cb19d33dep+0,
    0x1.7619712be56f6p+0, 0x1.8f63d6efb9382p+0, 0x1.a866a0a0af0c8p+0, 0x1.c127770c07ef5p+0};

PNA_AVX2 inline __m256d Broadcast(double value) {
    return _mm256_set1_pd(value);
}

PNA_AVX2 inline __m256i Broadcast64(uint64_t value) {
    return _mm256_set1_epi64x(static_cast<long long>(value));
}

// c[i] + c[i + 1] x.
template <std::size_t N>
PNA_AVX2 inline __m256d Pair(const std::array<double, N>& c, std::size_t i, __m256d x) {
    return _mm256_fmadd_pd(Broadcast(c[i + 1]), x, Broadcast(c[i]));
}

// The two series by Estrin's scheme, written out: the shortest dependency
// chains, so that the powers of a loop's groups overlap.
PNA_AVX2 inline __m256d ScaleSeries(__m256d x) {
    const std::array<double, 10>& c = kScaleSeries;
    const __m256d x2 = _mm256_mul_pd(x, x);
    const __m256d x4 = _mm256_mul_pd(x2, x2);
    const __m256d x8 = _mm256_mul_pd(x4, x4);
    const __m256d low = _mm256_fmadd_pd(Pair(c, 2, x), x2, Pair(c, 0, x));
    const __m256d middle = _mm256_fmadd_pd(Pair(c, 6, x), x2, Pair(c, 4, x));
    return _mm256_fmadd_pd(Pair(c, 8, x), x8, _mm256_fmadd_pd(middle, x4, low));
}

PNA_AVX2 inline __m256d Series(__m256d x) {
    const std::array<double, 7>& c = kSeries;
    const __m256d x2 = _mm256_mul_pd(x, x);
    const __m256d x4 = _mm256_mul_pd(x2, x2);
    const __m256d low = _mm256_fmadd_pd(Pair(c, 2, x), x2, Pair(c, 0, x));
    const __m256d high = _mm256_fmadd_pd(Broadcast(c[6]), x2, Pair(c, 4, x));
    return _mm256_fmadd_pd(high, x4, low);
}

// Where entry j & 3 of a four-entry table of doubles lies as floats, for
// each lane, j in bits 49 to 51 of the lane's bits (m's top three fraction
// bits): 2 (j & 3) in the low half of the lane, one more in the high half.
PNA_AVX2 inline __m256i PlacesOf(__m256i bits) {
    const __m256i twice = _mm256_and_si256(_mm256_srli_epi64(bits, 48), Broadcast64(6));
    return _mm256_or_si256(_mm256_shuffle_epi32(twice, _MM_SHUFFLE(2, 2, 0, 0)),
                           Broadcast64(uint64_t{1} << 32));
}

// Entry j of an eight-entry table for each lane: a permute in each half of the
// table, then a blend by j's high bit (upper, its sign bit).
PNA_AVX2 inline __m256d Pick(const std::array<double, 8>& table, __m256i places, __m256d upper) {
    const __m256 lowHalf = _mm256_castpd_ps(_mm256_loadu_pd(table.data()));
    const __m256 highHalf = _mm256_castpd_ps(_mm256_loadu_pd(table.data() + 4));
    return _mm256_blendv_pd(_mm256_castps_pd(_mm256_permutevar8x32_ps(lowHalf, places)),
                            _mm256_castps_pd(_mm256_permutevar8x32_ps(highHalf, places)), upper);
}

// Bounds of q^0.85 for q the double of a float of at least 0: finite and
// positive (for q = 0, a power that is not q's).
PNA_AVX2 inline void DerivativePowerBounds(__m256d q, __m256d& low, __m256d& high) {
    constexpr uint64_t kFractionBits = (uint64_t{1} << 52) - 1;
    constexpr uint64_t kOneBits = uint64_t{1023} << 52;
    constexpr double kMagic = 0x1p52;  // a whole number below 2^52 added: its bits
    constexpr double kExponent = DerivativeExponent;
    const __m256i bits = _mm256_castpd_si256(q);

    // a e = a (E - 1023) for the biased exponent E, exact (35 bits); so are n and f.
    const __m256d biased =
        _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(_mm256_srli_epi64(bits, 52),
                                                          _mm256_castpd_si256(Broadcast(kMagic)))),
                      Broadcast(kMagic));
    const __m256d t = _mm256_fmsub_pd(biased, Broadcast(kExponent), Broadcast(1023 * kExponent));
    const __m256d n = _mm256_round_pd(t, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256d f = _mm256_sub_pd(t, n);
    // 2^n, n in [-870, 107]: n + 1023 in the exponent field.
    const __m256d scale = _mm256_castsi256_pd(
        _mm256_slli_epi64(_mm256_castpd_si256(_mm256_add_pd(n, Broadcast(kMagic + 1023))), 52));

    const __m256d m = _mm256_castsi256_pd(
        _mm256_or_si256(_mm256_and_si256(bits, Broadcast64(kFractionBits)), Broadcast64(kOneBits)));
    const __m256i places = PlacesOf(bits);
    const __m256d upper = _mm256_castsi256_pd(_mm256_slli_epi64(bits, 12));  // bit 51 to the sign
    const __m256d r = _mm256_fmsub_pd(m, Pick(kReciprocals, places, upper), Broadcast(1.0));
    const __m256d mantissa = _mm256_mul_pd(Pick(kReciprocalPowers, places, upper), Series(r));
    const __m256d power = _mm256_mul_pd(scale, _mm256_mul_pd(ScaleSeries(f), mantissa));
    low = _mm256_mul_pd(power, Broadcast(1 - kRelativeError));
    high = _mm256_mul_pd(power, Broadcast(1 + kRelativeError));
}

}  // namespace pna::power_bounds
