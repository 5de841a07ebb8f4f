#pragma once
// A number set into a column too narrow for its free-form text: a shorter text
// of the same value, never the head of the text, which reads as another number.

#include <cstdint>
#include <string>
#include <vector>

namespace pna {

// The texts of the value no wider than width, closest first: NumberText itself
// when it fits; else, from mostDigits significant digits down, the value rounded as
// stored in NumberText's layout, then in the other one (fixed or exponent),
// each first with the sign's blank and then without it. Empty when none fits.
std::vector<std::string> NumberTextsWithin(float value, size_t width, int mostDigits = 7);

// The first of NumberTextsWithin padded with blanks to the width (so a text
// that fits shows as NumberText always did), or width "*" when none fits.
std::string NumberInColumn(float value, size_t width);
// An integer is never rounded: its NumberText, without the sign's blank when
// only that fits, else width "*".
std::string NumberInColumn(int16_t value, size_t width);

}  // namespace pna
