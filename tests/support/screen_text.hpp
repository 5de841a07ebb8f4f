#pragma once
// What a scripted run of the program showed on the screen.

#include <string>

#include "ui/toolkit/cell_screen.hpp"
#include "ui/toolkit/scripted_terminal.hpp"

namespace pna {

// The first screen row that shows the text, 0 when none does.
inline int RowShowing(const CellScreen& screen, const std::string& text) {
    for (int row = 1; row <= CellScreen::Rows; ++row) {
        if (screen.RowText(row).find(text) != std::string::npos) return row;
    }
    return 0;
}

inline bool ScreenShows(const CellScreen& screen, const std::string& text) {
    return RowShowing(screen, text) != 0;
}

// The index of the first wait at which the screen showed the text, or -1.
inline int FirstWaitShowing(const ScriptedTerminal& terminal, const std::string& text,
                            size_t from = 0) {
    for (size_t i = from; i < terminal.screensAtWait.size(); ++i) {
        if (ScreenShows(terminal.screensAtWait[i], text)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace pna
