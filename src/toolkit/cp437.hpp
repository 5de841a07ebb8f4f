#pragma once
// Code page 437, the character set the program draws with, and its Unicode forms.

#include <string>

namespace pna {

// The Unicode code point of a code-page-437 byte (0 shows as a blank).
char32_t Cp437ToUnicode(unsigned char byte);
// The code-page-437 byte of a typed character, or 0 when it has none.
unsigned char UnicodeToCp437(char32_t code);
// UTF-8 encoding of one code point.
std::string Utf8(char32_t code);

// Named glyphs of the program.
inline constexpr unsigned char GlyphMiddleDot = 250;
inline constexpr unsigned char GlyphFullBlock = 219;
inline constexpr unsigned char GlyphArrowUp = 24;
inline constexpr unsigned char GlyphArrowDown = 25;
inline constexpr unsigned char GlyphArrowRight = 26;
inline constexpr unsigned char GlyphArrowLeft = 27;
inline constexpr unsigned char GlyphHorizontal = 196;
inline constexpr unsigned char GlyphVertical = 179;
inline constexpr unsigned char GlyphTopLeft = 218;
inline constexpr unsigned char GlyphTopRight = 191;
inline constexpr unsigned char GlyphBottomLeft = 192;
inline constexpr unsigned char GlyphBottomRight = 217;
inline constexpr unsigned char GlyphTeeRight = 195;  // ├
inline constexpr unsigned char GlyphTeeLeft = 180;   // ┤
inline constexpr unsigned char GlyphDoubleHorizontal = 205;
inline constexpr unsigned char GlyphDoubleVertical = 186;
inline constexpr unsigned char GlyphDoubleTopLeft = 201;
inline constexpr unsigned char GlyphDoubleTopRight = 187;
inline constexpr unsigned char GlyphDoubleBottomLeft = 200;
inline constexpr unsigned char GlyphDoubleBottomRight = 188;
inline constexpr unsigned char GlyphDiamond = 4;
inline constexpr unsigned char GlyphLightShade = 176;
inline constexpr unsigned char GlyphCheck = 251;  // √

}  // namespace pna
