#pragma once
// What a single-line field shows of a text wider than itself: the part in view,
// with a mark at each edge beyond which the text goes on.

#include <algorithm>
#include <string>
#include <string_view>

#include "toolkit/cp437.hpp"

namespace pna {

inline constexpr unsigned char GlyphMoreLeft = 174;   // «
inline constexpr unsigned char GlyphMoreRight = 175;  // »

// width characters of the text from scroll on, blank-filled. A blank scrolled
// away on the left (a positive number's sign) hides nothing and is not marked.
inline std::string FieldView(std::string_view text, size_t scroll, size_t width) {
    scroll = std::min(scroll, text.size());
    std::string shown(text.substr(scroll, width));
    shown.resize(width, ' ');
    if (width < 2) return shown;
    if (text.find_first_not_of(' ') < scroll) shown.front() = static_cast<char>(GlyphMoreLeft);
    if (text.size() > scroll + width) shown.back() = static_cast<char>(GlyphMoreRight);
    return shown;
}

}  // namespace pna
