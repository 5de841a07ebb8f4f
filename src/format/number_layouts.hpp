#pragma once
// The two layouts a number's digits take in its free-form text.

#include <string>

#include "format/decimal_digits.hpp"

namespace pna {

// The digits around their point with no exponent (".05555563", "12345680"); no sign.
std::string FixedLayout(const DecimalDigits& value);
// One digit, the others after the point, then the exponent of at least two
// digits ("5.555563E-02"); no sign.
std::string ExponentLayout(const DecimalDigits& value);
// NumberText's choice: fixed while the digits stay within 7 places of the point.
bool TakesFixedLayout(const DecimalDigits& value);

// "-" for a negative value, else the blank that keeps columns of signed numbers aligned.
inline char SignCharacter(const DecimalDigits& value) {
    return value.negative ? '-' : ' ';
}

}  // namespace pna
