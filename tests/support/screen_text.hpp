#pragma once
// What a scripted run of the program showed on the screen.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_terminal.hpp"
#include "toolkit/cell_screen.hpp"
#include "toolkit/cp437.hpp"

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

// The text without its trailing blanks.
inline std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Success when every cell of the two screens is the same; else the first cell
// that differs.
inline ::testing::AssertionResult SameCells(const CellScreen& actual, const CellScreen& expected) {
    for (int row = 1; row <= CellScreen::Rows; ++row) {
        for (int col = 1; col <= CellScreen::Cols; ++col) {
            if (!(actual.At(row, col) == expected.At(row, col)))
                return ::testing::AssertionFailure()
                       << "cell differs at row " << row << ", col " << col << ": '"
                       << actual.At(row, col).ch << "' vs '" << expected.At(row, col).ch << "'";
        }
    }
    return ::testing::AssertionSuccess();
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
