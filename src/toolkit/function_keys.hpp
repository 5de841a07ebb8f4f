#pragma once
// The keys ncurses decodes from terminfo (its KEY_* codes) as the program's key
// codes.

namespace pna {

// Extended key codes of this terminal that have no fixed KEY_ constant.
struct ExtendedKeys {
    int ctrlEnd = -1;  // the code of terminfo's kEND5, where the terminal has it
};

// The extended keys of the terminal ncurses was started on.
ExtendedKeys TerminalExtendedKeys();

// A function key read by wgetch (KEY_* of ncurses): its key code, 0 to ignore.
int DecodeFunctionKey(int key, const ExtendedKeys& extended);

}  // namespace pna
