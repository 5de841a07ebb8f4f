#pragma once
// What a scripted run of the program showed on the screen.

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/cell_screen.hpp"
#include "ui/toolkit/cp437.hpp"
#include "ui/toolkit/scripted_terminal.hpp"

namespace pna {

// The text of `length` cells from (row, col), code page 437 shown as UTF-8.
inline std::string CellText(const CellScreen& screen, int row, int col, int length) {
    std::string text;
    for (int c = col; c < col + length; ++c)
        text += Utf8(Cp437ToUnicode(screen.At(row, c).ch));
    return text;
}

// The piece written `times` times over.
inline std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Whether every cell of the two screens is the same.
inline bool SameCells(const CellScreen& a, const CellScreen& b) {
    for (int r = 1; r <= CellScreen::Rows; ++r) {
        for (int c = 1; c <= CellScreen::Cols; ++c) {
            if (!(a.At(r, c) == b.At(r, c))) return false;
        }
    }
    return true;
}

// The first screen row that shows the text, 0 when none does.
inline int RowShowing(const CellScreen& screen, const std::string& text) {
    for (int row = 1; row <= CellScreen::Rows; ++row) {
        if (screen.RowText(row).find(text) != std::string::npos) return row;
    }
    return 0;
}

// Whether some screen row shows the text.
inline bool ScreenShows(const CellScreen& screen, const std::string& text) {
    return RowShowing(screen, text) != 0;
}

// The index of the first screen of the list at or after `from` that shows the
// text, or -1.
inline int FirstShowing(const std::vector<CellScreen>& screens, const std::string& text,
                        size_t from = 0) {
    for (size_t i = from; i < screens.size(); ++i) {
        if (ScreenShows(screens[i], text)) return static_cast<int>(i);
    }
    return -1;
}

// The index of the first wait at or after `from` at which the screen showed
// the text, or -1.
inline int FirstWaitShowing(const ScriptedTerminal& terminal, const std::string& text,
                            size_t from = 0) {
    return FirstShowing(terminal.screensAtWait, text, from);
}

}  // namespace pna
