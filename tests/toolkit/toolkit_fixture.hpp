#pragma once
// A toolkit on a scripted terminal over a patterned screen, with helpers that
// read the screen back as text.

#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

class ToolkitTest : public ::testing::Test {
  protected:
    ToolkitTest() {
        tk.InitWindows();
        // Every cell differs from its neighbours, so a wrong restore shows.
        for (int r = 1; r <= CellScreen::Rows; ++r) {
            for (int c = 1; c <= CellScreen::Cols; ++c) {
                tk.screen().Put(r, c,
                                Cell{static_cast<unsigned char>('A' + (r * 7 + c) % 26),
                                     static_cast<uint8_t>((r + c) % 16),
                                     static_cast<uint8_t>((r * 3 + c) % 8)});
            }
        }
        background = tk.screen();
    }

    // The text of `length` cells from (row, col), code page 437 shown as UTF-8.
    std::string Text(int row, int col, int length) const {
        return Text(screen(), row, col, length);
    }
    // The text of `length` cells of `s` from (row, col).
    static std::string Text(const CellScreen& s, int row, int col, int length) {
        return CellText(s, row, col, length);
    }
    const CellScreen& screen() const { return const_cast<ToolkitTest*>(this)->tk.screen(); }
    // An alert-style window unless told otherwise.
    void Open(int handle, const Rect& interior, const WindowStyle& style = kDialogStyle) {
        tk.OpenWindow(handle, interior, style);
    }

    ScriptedTerminal term;
    Toolkit tk{term};
    CellScreen background;
};

}  // namespace pna
