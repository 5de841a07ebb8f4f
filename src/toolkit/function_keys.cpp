/*
 * Maps the key codes ncurses returns to the program's own. TerminalExtendedKeys looks up the
 * run-time code of Ctrl-End, which needs ncurses to be started already, and its result is passed
 * to each DecodeFunctionKey call.
 */
#include "toolkit/function_keys.hpp"

#include <curses.h>

#include "toolkit/keys.hpp"

namespace pna {

ExtendedKeys TerminalExtendedKeys() {
    ExtendedKeys keys;
    // key_defined wants the capability's string (what the key sends), not its name.
    const char* ctrlEnd = tigetstr(const_cast<char*>("kEND5"));
    // tigetstr gives -1 cast to a pointer for a name that is no string capability, and null for
    // one the terminal lacks.
    const bool present = ctrlEnd != nullptr && ctrlEnd != reinterpret_cast<const char*>(-1);
    if (present) {
        const int code = key_defined(ctrlEnd);
        // key_defined gives 0 when no key has the string and -1 when it conflicts with a longer
        // one; ctrlEnd then stays -1.
        if (code > 0) keys.ctrlEnd = code;
    }
    return keys;
}

int DecodeFunctionKey(int key, const ExtendedKeys& extended) {
    // Known only at run time, so it cannot be a case label.
    if (key == extended.ctrlEnd) return KeyCtrlEnd;
    // Both ranges are consecutive: KEY_F(5) gives KeyF1 + 4, which is KeyF5.
    if (key >= KEY_F(1) && key <= KEY_F(12)) return KeyF1 + (key - KEY_F(1));
    switch (key) {
        case KEY_UP:
            return KeyUp;
        case KEY_DOWN:
            return KeyDown;
        case KEY_LEFT:
            return KeyLeft;
        case KEY_RIGHT:
            return KeyRight;
        case KEY_HOME:
            return KeyHome;
        case KEY_END:
        case KEY_LL:
            return KeyEnd;
        case KEY_PPAGE:
            return KeyPgUp;
        case KEY_NPAGE:
            return KeyPgDn;
        case KEY_IC:
            return KeyInsert;
        case KEY_DC:
            return KeyDelete;
        case KEY_BTAB:
            return KeyShiftTab;
        case KEY_BACKSPACE:
            return KeyBackspace;
        case KEY_ENTER:
            return KeyEnter;
        default:
            return 0;
    }
}

}  // namespace pna
