/*
 * Writes text at a cursor of its own, separate from the screen's cursor field, in colours that
 * persist between calls. Output changes only the shared cells; the terminal shows nothing new
 * until Flush or WaitKey presents them.
 */
#include "toolkit/console.hpp"

namespace pna {

void Console::Cls() {
    screen_.Fill(1, 1, CellScreen::Rows, CellScreen::Cols,
                 Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_), false});
    row_ = 1;
    col_ = 1;
}

void Console::Locate(int row, int col) {
    if (row >= 1 && row <= CellScreen::Rows) row_ = row;
    if (col >= 1 && col <= CellScreen::Cols) col_ = col;
}

void Console::Color(int fore, int back) {
    Color(fore);
    back_ = back & 7;
}

void Console::Color(int fore) {
    // Foreground 20 is stored as 20 & 15 = 4 with blinking on, since bit 16 is set.
    fore_ = fore & 15;
    blink_ = (fore & 16) != 0;
}

void Console::Print(std::string_view text) {
    for (unsigned char ch : text) {
        // The wrap waits for the next character: after 80 characters col_ is 81, so a NewLine then
        // moves down one row, not two.
        if (col_ > CellScreen::Cols) NewLine();
        screen_.Put(row_, col_,
                    Cell{ch, static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_), blink_});
        ++col_;
    }
}

void Console::NewLine() {
    col_ = 1;
    if (row_ < CellScreen::Rows) {
        ++row_;
    } else {
        ScrollUp();
    }
}

void Console::ScrollUp() {
    // Goes from the top down, so each row is read before it is overwritten.
    for (int r = 1; r < CellScreen::Rows; ++r) {
        for (int c = 1; c <= CellScreen::Cols; ++c)
            screen_.Put(r, c, screen_.At(r + 1, c));
    }
    screen_.Fill(CellScreen::Rows, 1, CellScreen::Rows, CellScreen::Cols,
                 Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_), false});
}

void Console::Flush() {
    terminal_.Present(screen_);
}

void Console::WaitKey() {
    Flush();
    // Events other than keys are taken and dropped while waiting.
    while (terminal_.WaitEvent().kind != InputEvent::Kind::Key) {
    }
}

}  // namespace pna
