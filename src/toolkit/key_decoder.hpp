#pragma once
// Turns what ncurses reads into the program's key codes. Pure, so that a table
// test can cover it without a terminal.

#include <cstdint>

namespace pna {

// Extended key codes of this terminal that have no fixed KEY_ constant.
struct ExtendedKeys {
    int ctrlEnd = -1;  // terminfo kEND5, where the terminal has it
};

// A character read by get_wch (not a function key): its key code, 0 to ignore.
int DecodeCharacter(uint32_t ch);
// A function key read by get_wch (KEY_* of ncurses): its key code, 0 to ignore.
int DecodeFunctionKey(int key, const ExtendedKeys& extended);
// The key that followed an Esc at once: Alt+that key, or 0 when it is no Alt
// combination (then Esc and the key count on their own).
int DecodeAltFollower(uint32_t ch);

}  // namespace pna
