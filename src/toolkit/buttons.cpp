// Buttons of the current window: push buttons, check boxes, option buttons,
// invisible mouse areas and scroll bars.

#include <algorithm>

#include "toolkit/cp437.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

// OpenButton cuts longer labels to this many bytes before it works out the area, so the stored
// label and the covered cells agree.
constexpr size_t kMaxLabel = 30;

// Scroll bars and mouse areas fall to the default and pass with any state; for scroll bars
// OpenButton and SetButtonState clamp the value afterwards instead.
bool ValidState(int kind, int state) {
    switch (kind) {
        case PushButton:
            return state >= 1 && state <= 3;
        case CheckBox:
        case OptionButton:
            return state == 1 || state == 2;
        default:
            return true;
    }
}

bool HasLabel(int kind) {
    return kind == PushButton || kind == CheckBox || kind == OptionButton;
}

bool IsScrollBar(int kind) {
    return kind == VerticalScrollBar || kind == HorizontalScrollBar;
}

// The window cells a button covers.
Rect ButtonArea(int kind, std::string_view label, const Rect& given) {
    // Labelled kinds take one row, and the given row2 and col2 are ignored. The decoration adds
    // four cells and col2 is inclusive, hence the 3: label "OK" at column 10 draws "< OK >" in
    // columns 10 to 15, and 10 + 2 + 3 = 15.
    const auto [row1, col1, row2, col2] = given;
    if (HasLabel(kind)) {
        return {row1, col1, row1, col1 + static_cast<int>(label.size()) + 3};
    }
    // A bar is one cell thick: a vertical one stays in col1 and ignores col2, a horizontal one
    // stays in row1 and ignores row2.
    if (kind == VerticalScrollBar) return Rect::Normalised(row1, col1, row2, col1);
    if (kind == HorizontalScrollBar) return Rect::Normalised(row1, col1, row1, col2);
    return Rect::Normalised(row1, col1, row2, col2);
}

}  // namespace

void Toolkit::OpenButton(int handle, int state, std::string_view label, const Rect& area,
                         int kind) {
    if (kind < PushButton || kind > HorizontalScrollBar || !ValidState(kind, state))
        throw ToolkitFatal("Cannot open button on window that can be re-sized!");
    const Window* window = Current();
    if (!window || handle < 1) return;
    if (window->sizable && !IsScrollBar(kind)) return;

    Button button;
    button.window = window->handle;
    button.handle = handle;
    button.kind = kind;
    button.state = state;
    button.label = std::string(label.substr(0, kMaxLabel));
    button.area = ButtonArea(kind, button.label, area);
    // The track length is asked of the button itself, so kind and area must be filled in before
    // this. std::clamp needs that length to be at least 1.
    if (IsScrollBar(kind)) button.state = std::clamp(state, 1, ScrollTrackLength(button));

    // Reopening a handle replaces the button in its old place in the list, so it works even when
    // the list is full. The old one is erased first because the new area may not cover all its
    // cells.
    if (Button* old = FindButton(window->handle, handle)) {
        EraseButton(*old);
        *old = std::move(button);
        DrawButton(*old);
        return;
    }
    // A new button beyond the limit is dropped without any sign to the caller.
    if (static_cast<int>(buttons_.size()) >= MaxButtons) return;
    buttons_.push_back(std::move(button));
    DrawButton(buttons_.back());
}

void Toolkit::SetButtonState(int handle, int state) {
    const Window* window = Current();
    if (handle == 0 || !window) return;
    Button* button = FindButton(window->handle, handle);
    if (!button) return;
    // A scroll bar position out of range moves to the nearest end, while an invalid state for a
    // labelled button, such as 3 for a check box, leaves it unchanged. Mouse areas are left alone.
    if (IsScrollBar(button->kind)) {
        button->state = std::clamp(state, 1, ScrollTrackLength(*button));
    } else if (HasLabel(button->kind) && ValidState(button->kind, state)) {
        button->state = state;
    } else {
        return;
    }
    DrawButton(*button);
}

// Returns 0 when there is no window or no such button; labelled buttons and scroll bars have
// states from 1 up.
int Toolkit::ButtonState(int handle) const {
    const Window* window = Current();
    if (!window) return 0;
    const Button* button = FindButton(window->handle, handle);
    return button ? button->state : 0;
}

// Handles are unique only within a window, so both numbers must match. The result points into
// buttons_, and changes made through it alter the stored button.
Button* Toolkit::FindButton(int window, int handle) {
    for (Button& b : buttons_) {
        if (b.window == window && b.handle == handle) return &b;
    }
    return nullptr;
}

const Button* Toolkit::FindButton(int window, int handle) const {
    // Casting const away is harmless here, as the search changes nothing and the result is const
    // again.
    return const_cast<Toolkit*>(this)->FindButton(window, handle);
}

// The button drawn last wins where buttons overlap.
const Button* Toolkit::ButtonAt(int window, int row, int col) const {
    // Searches from the newest entry back; redrawing or reopening a button does not move its
    // entry.
    for (auto b = buttons_.rbegin(); b != buttons_.rend(); ++b) {
        if (b->window == window && b->area.Contains(row, col)) return &*b;
    }
    return nullptr;
}

void Toolkit::DrawButton(const Button& button) {
    const Window* window = Current();
    if (!window || window->handle != button.window) return;
    const int fore = window->textFore;
    const int back = window->textBack;
    const int row = button.area.row1;
    const int col = button.area.col1;
    switch (button.kind) {
        case PushButton: {
            const std::string face = "< " + button.label + " >";
            // State 3 shows the whole face with foreground and background swapped.
            if (button.state == 3) {
                PutInWindow(*window, row, col, face, back, fore);
                break;
            }
            PutInWindow(*window, row, col, face, fore, back);
            // State 2 draws the two brackets again in the highlight colour; col2 is the cell of
            // ">" because ButtonArea counted the decoration.
            if (button.state == 2) {
                PutInWindow(*window, row, col, "<", window->highlight, back);
                PutInWindow(*window, row, button.area.col2, ">", window->highlight, back);
            }
            break;
        }
        case CheckBox:
            PutInWindow(*window, row, col, (button.state == 2 ? "[X] " : "[ ] ") + button.label,
                        fore, back);
            break;
        case OptionButton: {
            const std::string mark(1, button.state == 2 ? static_cast<char>(GlyphDiamond) : ' ');
            PutInWindow(*window, row, col, "(" + mark + ") " + button.label, fore, back);
            break;
        }
        case VerticalScrollBar:
        case HorizontalScrollBar:
            for (const ScrollBarCell& cell : ScrollBarCells(button))
                PutInWindow(*window, cell.row, cell.col, std::string(1, static_cast<char>(cell.ch)),
                            window->frameFore, window->frameBack);
            break;
        default:  // mouse areas are not drawn
            break;
    }
}

void Toolkit::EraseButton(const Button& button) {
    const Window* window = Current();
    // Mouse areas drew nothing, so blanking them would wipe out whatever the window shows there.
    if (!window || window->handle != button.window || button.kind == MouseArea ||
        button.kind == MouseAreaAlt)
        return;
    const Rect& a = button.area;
    for (int r = a.row1; r <= a.row2; ++r)
        PutInWindow(*window, r, a.col1, std::string(a.Width(), ' '), window->textFore,
                    window->textBack);
}

}  // namespace pna
