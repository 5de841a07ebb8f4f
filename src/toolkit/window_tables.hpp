#pragma once
// The toolkit's tables: the open windows, their buttons and edit fields, and
// the details of the last event.

#include <string>
#include <vector>

#include "toolkit/cell_screen.hpp"
#include "toolkit/rect.hpp"

namespace pna {

struct Window {
    int handle = 0;
    Rect interior;  // screen cells
    int textFore = 0;
    int textBack = 7;
    int frameFore = 0;
    int frameBack = 7;
    int highlight = 15;
    bool movable = false;
    bool closable = false;
    bool sizable = false;
    bool modal = true;
    int border = 1;
    std::string title;
    int cursorRow = 1;  // window cells
    int cursorCol = 1;
    Rect covered;             // frame and shadow, cut to the screen
    std::vector<Cell> under;  // the cells of `covered` before the window opened, row by row
};

struct Button {
    int window = 0;
    int handle = 0;
    int kind = 0;
    int state = 0;
    std::string label;
    Rect area;  // window cells the button answers clicks on
};

struct EditField {
    int window = 0;
    int handle = 0;
    std::string text;
    int row = 0;  // window cells
    int col = 0;
    int fore = 0;
    int back = 0;
    int visibleLength = 1;
    int maxLength = 1;
    int scroll = 0;  // index of the first character shown
};

struct EventDetails {
    int code = 0;
    int button = 0;
    int field = 0;
    int window = 0;
    int scroll = 0;
    int areaRow = 0;
    int areaCol = 0;
};

}  // namespace pna
