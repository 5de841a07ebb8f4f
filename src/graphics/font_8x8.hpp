#pragma once
// The 8 x 8 font of the graphics text grid: one glyph per printable ASCII
// character (32-126), drawn for this program.

#include <array>
#include <cstdint>

namespace pna {

// Eight rows from the top; in each row bit 7 is the leftmost pixel.
using GlyphRows = std::array<uint8_t, 8>;

// The glyph of a character; a byte outside 32-126 shows as '?'.
const GlyphRows& Glyph8x8(unsigned char ch);

}  // namespace pna
