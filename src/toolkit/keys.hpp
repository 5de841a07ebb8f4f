#pragma once
// Key codes delivered by a terminal: characters 1-255 as code-page-437 bytes,
// extended keys above 255.

namespace pna {

enum Key : int {
    KeyNone = 0,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyCtrlX = 24,
    KeyEsc = 27,
    KeySpace = 32,

    KeyUp = 0x100,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyHome,
    KeyEnd,
    KeyPgUp,
    KeyPgDn,
    KeyInsert,
    KeyDelete,
    KeyShiftTab,
    KeyCtrlEnd,
    KeyF1,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
    KeyF11,
    KeyF12,

    KeyAltBase = 0x200,  // KeyAltBase + lower-case letter or digit: Alt+that key
};

// The key code of Alt with that letter (either case) or digit.
constexpr int AltKey(char letter) {
    const char lower =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    return KeyAltBase + static_cast<unsigned char>(lower);
}
// Whether the code is an Alt combination, and its letter.
constexpr bool IsAltKey(int key) {
    return key > KeyAltBase && key < KeyAltBase + 256;
}
constexpr char AltKeyLetter(int key) {
    return static_cast<char>(key - KeyAltBase);
}
// Whether the key types a code-page-437 character.
constexpr bool IsCharacterKey(int key) {
    return key >= 32 && key <= 255;
}

}  // namespace pna
