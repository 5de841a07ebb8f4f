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
// wherever the result lies farther than 1/32 ulp from a rounding boundary both
// round to the same double. Nearer a boundary (about one input in sixteen), and
// at a power of two, where the spacing below is half as wide, std::pow decides.
// bench/derivative_power_check.cpp compares every positive float.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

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
// fraction 1 - 2 x (1/32) of half an ulp.
inline constexpr double SafeHalfUlpFraction = 1.0 - 2.0 / 32;

}  // namespace derivative_power

// std::pow(double{q}, double{DerivativeExponent}), out of line.
double PlainDerivativePower(float q);

// The kernel's value of q^0.85, or nothing where std::pow must decide.
inline std::optional<double> KernelDerivativePower(float q) {
    using namespace derivative_power;
    constexpr uint64_t FractionBits = (uint64_t{1} << 52) - 1;
    constexpr uint64_t ExponentBits = uint64_t{0x7ff} << 52;
    constexpr uint64_t One = uint64_t{1023} << 52;

    const uint64_t bits = std::bit_cast<uint64_t>(double{q});
    const int exponent = static_cast<int>(bits >> 52) - 1023;
    const Split& scale = ExponentPowers[exponent - MinExponent];
    const Reduction& reduction = Reductions[(bits >> (52 - IndexBits)) & (ReductionCount - 1)];
    const double m = std::bit_cast<double>((bits & FractionBits) | One);
    const double r = m * reduction.reciprocal - 1.0;  // exact

    // Short dependency chains (the coefficients in pairs), so that the powers
    // of a loop overlap each other.
    const double r2 = r * r;
    const double tail =
        (Series[0] + Series[1] * r) + r2 * ((Series[2] + Series[3] * r) + r2 * Series[4]);
    const double series = double{DerivativeExponent} * r + r2 * tail;  // (1 + r)^a - 1

    const double head = scale.hi * reduction.power.hi;  // exact
    const double rest =
        scale.hi * reduction.power.lo + scale.lo * (reduction.power.hi + reduction.power.lo);
    const double small = series * (head + rest) + rest;
    const double result = head + small;
    const double error = small - (result - head);  // exact, |small| < |head|

    const uint64_t resultBits = std::bit_cast<uint64_t>(result);
    const double halfUlp =
        std::bit_cast<double>((resultBits & ExponentBits) - (uint64_t{53} << 52));
    const bool nearBoundary = std::fabs(error) > SafeHalfUlpFraction * halfUlp;
    const bool powerOfTwo = (resultBits & FractionBits) == 0;
    if (nearBoundary | powerOfTwo) [[unlikely]]
        return std::nullopt;
    return result;
}

// std::pow(double{q}, double{DerivativeExponent}) for every positive finite float q.
inline double DerivativePower(float q) {
    const std::optional<double> fast = KernelDerivativePower(q);
    return fast ? *fast : PlainDerivativePower(q);
}

}  // namespace pna
