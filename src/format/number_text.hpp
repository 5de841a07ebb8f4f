#pragma once
// The free-form text of a number, as an item of an output line and in messages.

#include <cstdint>
#include <string>

namespace pna {

// " 25", "-7" for 16-bit integers.
std::string NumberText(int16_t value);
// 7 significant digits, no "0" before the point, exponent form beyond 7 digits.
std::string NumberText(float value);

}  // namespace pna
