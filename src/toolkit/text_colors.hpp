#pragma once
// The sixteen text colours by their numbers on the cell screen (8-15 are the
// bright ones; backgrounds take 0-7).

namespace pna {

enum TextColor : int {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    White = 7,
    DarkGrey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    BrightWhite = 15,
};

}  // namespace pna
