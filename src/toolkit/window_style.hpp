#pragma once
// How a window looks and behaves, by name: every dialog of the program opens
// with one of the named styles below instead of a row of colour numbers.

#include "toolkit/text_colors.hpp"

namespace pna {

enum class Border : int { Single = 1, Double = 2 };

struct WindowStyle {
    TextColor textFore = Black;
    TextColor textBack = White;
    TextColor frameFore = Black;
    TextColor frameBack = White;
    TextColor highlight = BrightWhite;
    bool movable = false;
    bool closable = false;
    bool sizable = false;
    bool modal = true;
    Border border = Border::Single;
};

// Black on white, a bright white highlight, modal, a single frame: the alerts,
// list boxes, forms, questions and design tables.
inline constexpr WindowStyle kDialogStyle{};
// The dialog with a yellow highlight: the check lists.
inline constexpr WindowStyle kCheckListStyle{.highlight = Yellow};

// What WindowPrint does with its text.
enum class PrintMode : int {
    AtCursor = -1,  // from the print cursor on, cut at the frame
    Centred = 4,    // centred on the cursor's row, then the next row
};

}  // namespace pna
