#include "toolkit/key_decoder.hpp"

#include <curses.h>

#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"

namespace pna {

int DecodeCharacter(uint32_t ch) {
    switch (ch) {
        case 8:
        case 127:
            return KeyBackspace;
        case 9:
            return KeyTab;
        case 10:
        case 13:
            return KeyEnter;
        case 24:
            return KeyCtrlX;
        case 27:
            return KeyEsc;
        default:
            break;
    }
    if (ch < 32) return 0;
    return UnicodeToCp437(ch);
}

int DecodeFunctionKey(int key, const ExtendedKeys& extended) {
    if (key == extended.ctrlEnd) return KeyCtrlEnd;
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

int DecodeAltFollower(uint32_t ch) {
    if (ch >= 'a' && ch <= 'z') return AltKey(static_cast<char>(ch));
    if (ch >= 'A' && ch <= 'Z') return AltKey(static_cast<char>(ch));
    if (ch >= '0' && ch <= '9') return AltKey(static_cast<char>(ch));
    return 0;
}

}  // namespace pna
