#pragma once
// Arithmetic that fails the way the program reports it: C++ does not trap, so
// every operation that can leave its domain is checked here, in one place.

#include <cstdint>

namespace pna {

// base^exponent in double; negative base with a non-integer exponent -> code 5,
// zero to a negative power -> code 11, an infinite result -> code 6.
double Power(double base, double exponent);

// numerator / denominator; a zero denominator -> code 11.
double Divide(double numerator, double denominator);

// The value stored as a 32-bit float; beyond the float range (or not a number) -> code 6.
float ToSingle(double value);

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// The value rounded half to even and stored as a 16-bit integer; outside
// -32768..32767 -> code 6.
int16_t ToInteger(double value);

}  // namespace pna
