#pragma once
// Numbers of a design file, one token at a time. A token is a decimal number:
// optional sign, digits with an optional point (at least one digit), optional
// exponent "E" or "D" with optional sign and digits: "12", "-.5", "1.234568E+07",
// "1.5e3", "2D-3". Anything else is not a number.

#include <cstdint>
#include <string_view>

namespace pna {

// The float nearest the token. Not a number -> code 57 (the file holds something
// this program never writes); beyond the float range, also too small to be held
// as a float, -> code 6.
float RealFromToken(std::string_view token);

// The token rounded half to even to a 16-bit integer. Not a number -> code 57;
// outside -32768..32767 -> code 6.
int16_t IntegerFromToken(std::string_view token);

}  // namespace pna
