#pragma once
// Direct output onto the screen outside any window: the main screen's
// background, progress lines, and the screen device of the reports (teletype
// output at the cursor, wrapping at column 80 and scrolling at the bottom).

#include <string_view>

#include "toolkit/cell_screen.hpp"
#include "toolkit/terminal.hpp"

namespace pna {

class Console {
  public:
    Console(CellScreen& screen, Terminal& terminal) : screen_(screen), terminal_(terminal) {}

    // Clears the whole screen in the current colours; the cursor goes home.
    void Cls();
    // Moves the cursor to (row, col); a coordinate off the screen is ignored.
    void Locate(int row, int col);
    // Foreground 0-15, 16-31 the same colours blinking; background 0-7.
    void Color(int fore, int back);
    // Sets the foreground (and blink) only; the background stays.
    void Color(int fore);
    // Writes at the cursor and moves it on, wrapping after column 80.
    void Print(std::string_view text);
    // Moves the cursor to column 1 of the next row, scrolling at the bottom.
    void NewLine();
    // The cursor's row.
    int Row() const { return row_; }

    // Shows the screen now.
    void Flush();
    // Shows the screen and waits for any key; the key is consumed.
    void WaitKey();

  private:
    void ScrollUp();

    CellScreen& screen_;
    Terminal& terminal_;
    int row_ = 1;
    int col_ = 1;
    int fore_ = 7;
    int back_ = 0;
    bool blink_ = false;
};

}  // namespace pna
