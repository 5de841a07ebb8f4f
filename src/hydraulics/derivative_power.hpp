#pragma once
// q^0.85 for the solver's loop entries, bit for bit the value of
// std::pow(double{q}, double{0.85f}), at a fraction of its cost.
//
// q = 2^E x m, m in [1, 2), and m = (1 + r) / c with c a short reciprocal from a
// table indexed by the top bits of m, so r = m c - 1 is exact and |r| < 2^-10:
//     q^a = 2^(aE) x c^-a x (1 + r)^a.
// The first two factors come from tables of 26-bit heads and double tails (their
// heads multiply exactly), the last from its binomial series. The sum is taken
// with its rounding error, so the value is known to within 2^-8 of an ulp of the
// result. glibc's pow is documented to within 0.54 ulp, of which at most 0.013
// ulp is its own error before the last rounding for |a log q| < 90, as here; so
// wherever the result lies farther than 0.013 + 2^-8 < 0.017 ulp from a rounding
// boundary both round to the same double. Nearer a boundary (about one input in
// thirty), and at a power of two, where the spacing below is half as wide,
// std::pow decides.
// bench/derivative_power_check.cpp compares every positive float.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "hydraulics/hazen_williams.hpp"

namespace pna {
namespace derivative_power {

inline constexpr int IndexBits = 9;
inline constexpr int ReductionCount = 1 << IndexBits;
inline constexpr int MinExponent = -149;  // of the smallest subnormal float
inline constexpr int ExponentCount = 127 - MinExponent + 1;
inline constexpr int SeriesCount = 5;  // the binomial coefficients of r^2 to r^6

// A value as a head of 26 significant bits and a tail.
struct Split {
    double hi;
    double lo;
};

// The short reciprocal c of one table interval of m, and c^-a.
struct Reduction {
    double reciprocal;
    Split power;
};

extern const std::array<Split, ExponentCount> ExponentPowers;  // 2^(aE)
extern const std::array<Reduction, ReductionCount> Reductions;
extern const std::array<double, SeriesCount> Series;

// How near a rounding boundary the kernel leaves the result to std::pow: a
// fraction 1 - 2 x 0.017 of half an ulp. (Over every float, the farthest from a
// boundary that the kernel's rounding and std::pow's differ is 0.009 ulp.)
inline constexpr double SafeHalfUlpFraction = 1.0 - 2.0 * 0.017;

}  // namespace derivative_power

// std::pow(double{q}, double{DerivativeExponent}), out of line.
double PlainDerivativePower(float q);

namespace derivative_power {

// Two doubles and two 64-bit patterns in one SSE2 register: the kernel takes
// its powers in pairs, the same operations lane by lane.
using Doubles = double __attribute__((vector_size(16)));
using Bits = uint64_t __attribute__((vector_size(16)));

constexpr Bits Both(uint64_t value) {
    return Bits{value, value};
}

}  // namespace derivative_power

// The kernel's values of q0^0.85 and q1^0.85 in power[0], power[1]; returns the
// lanes (bit 0, bit 1) that lie too near a rounding boundary, where std::pow
// must decide.
inline int KernelDerivativePowers(float q0, float q1, double (&power)[2]) {
    using namespace derivative_power;
    constexpr uint64_t FractionBits = (uint64_t{1} << 52) - 1;
    constexpr uint64_t ExponentBits = uint64_t{0x7ff} << 52;
    constexpr uint64_t SignBit = uint64_t{1} << 63;

    const Bits bits = std::bit_cast<Bits>(Doubles{q0, q1});
    const Split& scale0 = ExponentPowers[static_cast<int>(bits[0] >> 52) - 1023 - MinExponent];
    const Split& scale1 = ExponentPowers[static_cast<int>(bits[1] >> 52) - 1023 - MinExponent];
    const Reduction& reduction0 = Reductions[(bits[0] >> (52 - IndexBits)) & (ReductionCount - 1)];
    const Reduction& reduction1 = Reductions[(bits[1] >> (52 - IndexBits)) & (ReductionCount - 1)];
    const Doubles m =
        std::bit_cast<Doubles>((bits & Both(FractionBits)) | Both(uint64_t{1023} << 52));
    const Doubles reciprocal{reduction0.reciprocal, reduction1.reciprocal};
    const Doubles r = m * reciprocal - 1.0;  // exact

    // Short dependency chains (the coefficients in pairs), so that the powers
    // of a loop overlap each other.
    const Doubles r2 = r * r;
    const Doubles tail =
        (Series[0] + Series[1] * r) + r2 * ((Series[2] + Series[3] * r) + r2 * Series[4]);
    const Doubles series = double{DerivativeExponent} * r + r2 * tail;  // (1 + r)^a - 1

    const Doubles scaleHi{scale0.hi, scale1.hi};
    const Doubles scaleLo{scale0.lo, scale1.lo};
    const Doubles powerHi{reduction0.power.hi, reduction1.power.hi};
    const Doubles powerLo{reduction0.power.lo, reduction1.power.lo};
    const Doubles head = scaleHi * powerHi;  // exact
    const Doubles rest = scaleHi * powerLo + scaleLo * (powerHi + powerLo);
    const Doubles small = series * (head + rest) + rest;
    const Doubles result = head + small;
    const Doubles error = small - (result - head);  // exact, |small| < |head|

    const Bits resultBits = std::bit_cast<Bits>(result);
    const Doubles halfUlp =
        std::bit_cast<Doubles>((resultBits & Both(ExponentBits)) - Both(uint64_t{53} << 52));
    const Doubles size = std::bit_cast<Doubles>(std::bit_cast<Bits>(error) & ~Both(SignBit));
    const auto nearBoundary = size > SafeHalfUlpFraction * halfUlp;
    const auto powerOfTwo = (resultBits & Both(FractionBits)) == 0;
    const auto undecided = nearBoundary | powerOfTwo;
    power[0] = result[0];
    power[1] = result[1];
    return (undecided[0] != 0 ? 1 : 0) | (undecided[1] != 0 ? 2 : 0);
}

// std::pow(double{q}, double{DerivativeExponent}) of two positive finite floats.
inline void DerivativePowers(float q0, float q1, double (&power)[2]) {
    const int undecided = KernelDerivativePowers(q0, q1, power);
    if (undecided != 0) [[unlikely]] {
        if ((undecided & 1) != 0) power[0] = PlainDerivativePower(q0);
        if ((undecided & 2) != 0) power[1] = PlainDerivativePower(q1);
    }
}

// The same for one.
inline double DerivativePower(float q) {
    double power[2];
    DerivativePowers(q, q, power);
    return power[0];
}

}  // namespace pna
