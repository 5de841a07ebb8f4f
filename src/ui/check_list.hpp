#pragma once
// The body both list choosers share: a window of check boxes, one of them the
// selection, above a row of push buttons, one of them the default.

#include <span>
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace pna {

struct CheckListButton {
    std::string_view label;
    int col;
};

struct CheckListWindow {
    int handle;
    int col1;  // interior columns; the rows are 4 to entry count + 7
    int col2;
    std::string_view title;
    std::span<const CheckListButton> buttons;  // the first starts as the default
    int cancelButton;                          // what Esc activates (1-based)
};

struct CheckListAnswer {
    int button;     // the push button activated, 1-based
    int selection;  // the selected entry, 1-based; 0 when there are no entries
};

// Runs the window until a push button is activated (clicked, Enter on the
// default, or Esc for the cancel button), then closes it.
CheckListAnswer RunCheckList(App& app, const CheckListWindow& window,
                             std::span<const std::string> entries);

}  // namespace pna
