#pragma once
// Arithmetic that fails the way the program reports it: C++ does not trap, so
// every operation that can leave its domain is checked here, in one place.
// The checks are inline, so the common path is a compare and a branch; the
// throw lives out of line.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "model/run_time_error.hpp"

namespace pna {

// Throws RunTimeError{code}; kept out of line and cold so callers stay small.
[[noreturn, gnu::cold]] void FailArithmetic(ErrorCode code);

// base^exponent in double; negative base with a non-integer exponent -> code 5,
// zero to a negative power -> code 11, an infinite result -> code 6.
inline double Power(double base, double exponent) {
    if (base < 0 && exponent != std::trunc(exponent)) [[unlikely]]
        FailArithmetic(IllegalFunctionCall);
    if (base == 0) {
        if (exponent < 0) [[unlikely]]
            FailArithmetic(DivisionByZero);
        return exponent == 0 ? 1.0 : 0.0;
    }
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result)) [[unlikely]]
        FailArithmetic(Overflow);
    return result;
}

// numerator / denominator; a zero denominator -> code 11.
inline double Divide(double numerator, double denominator) {
    if (denominator == 0) [[unlikely]]
        FailArithmetic(DivisionByZero);
    const double result = numerator / denominator;
    if (!std::isfinite(result)) [[unlikely]]
        FailArithmetic(Overflow);
    return result;
}

// The value stored as a 32-bit float; beyond the float range (or not a number) -> code 6.
inline float ToSingle(double value) {
    // One compare: false for NaN, for infinities and for magnitudes past FLT_MAX.
    if (!(std::fabs(value) <= FLT_MAX)) [[unlikely]]
        FailArithmetic(Overflow);
    return static_cast<float>(value);
}

// Rounds to the nearest integer, halves to the even neighbour.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

// The value rounded half to even and stored as a 16-bit integer; outside
// -32768..32767 -> code 6.
inline int16_t ToInteger(double value) {
    const double rounded = RoundHalfEven(value);
    // false for NaN and infinities as well
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) [[unlikely]]
        FailArithmetic(Overflow);
    return static_cast<int16_t>(rounded);
}

}  // namespace pna
