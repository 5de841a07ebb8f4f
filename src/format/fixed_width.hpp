#pragma once
// Text set into a column of fixed width, as the screens and tables lay it out.

#include <string>
#include <string_view>

namespace pna {

// The text cut to the width, or filled with blanks up to it.
inline std::string CutAndPadded(std::string_view text, size_t width) {
    std::string fitted(text.substr(0, width));
    fitted.resize(width, ' ');
    return fitted;
}

// The text without the blanks at both ends.
inline std::string_view Stripped(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace pna
