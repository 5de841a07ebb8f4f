#pragma once
// The decimal digit string every number is formatted from, and its rounding.

#include <cstdint>
#include <string>

namespace pna {

// value = sign x 0.digits x 10^point. The digits have no leading or trailing
// zeros; zero is the empty digit string with point 0. point is the number of
// digits before the decimal point (0 or less for a value below 1).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// The exact digits of an integer.
DecimalDigits DigitsOf(int16_t value);
// The exact stored value's expansion rounded to 16 significant digits. A
// float converts to double exactly, so one routine serves both. -0.0 is zero
// with no "-". Infinity and NaN never reach a report: they fail with code 6.
DecimalDigits DigitsOf(double value);

// Rounds half away from zero to `significant` digits (0 or more) and drops the
// trailing zeros; a carry out of the first digit gives "1" one power higher.
// A value that rounds to zero keeps its sign.
DecimalDigits RoundToSignificant(DecimalDigits value, int significant);

}  // namespace pna
