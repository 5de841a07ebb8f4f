#pragma once
// The seam between the program and the terminal it runs in: present the cell
// screen, deliver key and mouse events. ncurses in the program, a script in tests.

#include <exception>
#include <optional>
#include <string_view>

#include "toolkit/cell_screen.hpp"

namespace pna {

struct InputEvent {
    enum class Kind { Key, MouseDown, MouseUp };
    Kind kind = Kind::Key;
    int key = 0;  // a Key code, for Kind::Key
    int row = 0;  // 1-based screen cell, for the mouse kinds
    int col = 0;

    static InputEvent Press(int key) { return {Kind::Key, key, 0, 0}; }
    static InputEvent MouseDown(int row, int col) { return {Kind::MouseDown, 0, row, col}; }
    static InputEvent MouseUp(int row, int col) { return {Kind::MouseUp, 0, row, col}; }
};

// The terminal's input has ended (closed, hung up): the program ends as by Exit.
class InputClosed : public std::exception {
  public:
    const char* what() const noexcept override { return "the terminal's input has ended"; }
};

class Terminal {
  public:
    virtual ~Terminal() = default;

    // Makes the terminal show the screen (only what changed is sent).
    virtual void Present(const CellScreen& screen) = 0;
    // Blocks until the user acts; throws InputClosed when no input can come.
    virtual InputEvent WaitEvent() = 0;
    // An event if one is waiting, without blocking.
    virtual std::optional<InputEvent> PollEvent() = 0;
    // Sounds the bell.
    virtual void Beep() = 0;
    // The line under the 80 x 25 screen, where the terminal has rows to spare;
    // nothing where it has none. Kept until the next call.
    virtual void ShowStatusLine(std::string_view text) {}
};

}  // namespace pna
