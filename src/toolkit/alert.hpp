#pragma once
// The alert box by name: its text, where it stands, its buttons.

#include <array>
#include <string>
#include <string_view>

#include "toolkit/rect.hpp"

namespace pna {

// The frame most messages take: rows 9-15, columns 10-70.
inline constexpr Rect kMessageFrame{9, 10, 15, 70};
// The message frame with room for one line of text (a question).
inline constexpr Rect kOneLineFrame{9, 10, 11, 70};
// The message frame with room for the longest fixed texts.
inline constexpr Rect kTallMessageFrame{9, 10, 17, 70};

// The message frame ending at another row, for a text of that many lines.
constexpr Rect MessageFrameTo(int lastRow) {
    return {kMessageFrame.row1, kMessageFrame.col1, lastRow, kMessageFrame.col2};
}

struct Alert {
    std::string text;  // lines separated by "|", each centred
    Rect frame = kMessageFrame;
    // Up to three labels: none gives a single "OK", a missing second drops the third.
    std::array<std::string_view, 3> buttons{};
};

}  // namespace pna
