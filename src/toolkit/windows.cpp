// The window stack: opening, closing and the screen each window covers.

#include <algorithm>

#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

// The cells a window changes: its frame and the shadow one cell to the right
// and one below, cut to the screen.
Rect CoveredArea(const Rect& interior) {
    // An interior of rows 5 to 10 and columns 10 to 20 has a frame of rows 4 to 11 and columns 9
    // to 21, so the covered area is rows 4 to 12 and columns 9 to 22.
    const Rect frame = interior.Grown(1);
    return {std::max(frame.row1, 1), std::max(frame.col1, 1),
            std::min(frame.row2 + 1, CellScreen::Rows), std::min(frame.col2 + 1, CellScreen::Cols)};
}

// These bounds keep the frame within rows 2 to 25 and columns 1 to 80. CloseAt copies frames cell
// by cell without cutting them to the screen, so it relies on this check.
bool FitsOnScreen(const Rect& interior) {
    return interior.row1 >= 3 && interior.row2 <= 24 && interior.col1 >= 2 && interior.col2 <= 79;
}

}  // namespace

// Takes two opposite corners in either order: (10, 40) and (5, 20) give rows 5 to 10 and columns
// 20 to 40.
Rect Rect::Normalised(int row1, int col1, int row2, int col2) {
    return {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
}

Toolkit::Toolkit(Terminal& terminal) : terminal_(terminal), console_(screen_, terminal) {}

// Forgets the windows without putting back the cells beneath them; CloseWindow(0) is the call that
// restores the screen.
void Toolkit::InitWindows() {
    windows_.clear();
    buttons_.clear();
    fields_.clear();
    event_ = {};
    latched_ = {};
    insertMode_ = true;
}

void Toolkit::OpenWindow(int handle, const Rect& corners, const WindowStyle& style,
                         std::string_view title) {
    const Rect interior = Rect::Normalised(corners.row1, corners.col1, corners.row2, corners.col2);
    if (handle < 1 || handle > MaxWindows || !FitsOnScreen(interior)) return;
    // A handle already in use is reopened as a new window on top. This comes after the checks, so
    // a refused request leaves the old window standing, and before SaveUnder, so the old window's
    // picture is not saved as background.
    CloseWindow(handle);

    Window window;
    window.handle = handle;
    window.interior = interior;
    window.textFore = style.textFore & 15;
    window.textBack = style.textBack & 7;
    window.frameFore = style.frameFore & 15;
    window.frameBack = style.frameBack & 7;
    window.highlight = style.highlight & 15;
    window.movable = style.movable;
    window.closable = style.closable;
    window.sizable = style.sizable;
    window.modal = style.modal;
    window.border = static_cast<int>(style.border);
    window.title = std::string(title.substr(0, 15));
    // The cells must be saved before the shadow and frame are drawn over them.
    SaveUnder(window);
    windows_.push_back(std::move(window));
    DrawShadow(windows_.back());
    DrawFrame(windows_.back());
}

void Toolkit::CloseWindow(int handle) {
    if (handle == 0) {
        // Closing from the top down means that no window has to be lifted off another.
        while (!windows_.empty())
            CloseAt(static_cast<int>(windows_.size()) - 1);
        return;
    }
    const int index = StackIndex(handle);
    if (index >= 0) CloseAt(index);
}

// Gives the lowest handle not on the stack, or 0 when all are taken.
int Toolkit::FreeWindowHandle() const {
    for (int handle = 1; handle <= MaxWindows; ++handle) {
        if (StackIndex(handle) < 0) return handle;
    }
    return 0;
}

void Toolkit::HideMouse() {
    mouseVisible_ = false;
}

void Toolkit::ShowMouse() {
    mouseVisible_ = true;
}

Window* Toolkit::Current() {
    return windows_.empty() ? nullptr : &windows_.back();
}

const Window* Toolkit::Current() const {
    return windows_.empty() ? nullptr : &windows_.back();
}

int Toolkit::StackIndex(int handle) const {
    for (int i = 0; i < static_cast<int>(windows_.size()); ++i) {
        if (windows_[i].handle == handle) return i;
    }
    return -1;
}

// Saves row by row, the order in which RestoreUnder reads the cells back. The old copy is cleared
// first because CloseAt saves again for windows that stay open.
void Toolkit::SaveUnder(Window& window) {
    window.covered = CoveredArea(window.interior);
    window.under.clear();
    for (int r = window.covered.row1; r <= window.covered.row2; ++r) {
        for (int c = window.covered.col1; c <= window.covered.col2; ++c)
            window.under.push_back(screen_.At(r, c));
    }
}

void Toolkit::RestoreUnder(const Window& window) {
    auto cell = window.under.begin();
    for (int r = window.covered.row1; r <= window.covered.row2; ++r) {
        for (int c = window.covered.col1; c <= window.covered.col2; ++c)
            screen_.Put(r, c, *cell++);
    }
}

// Closing a window that others lie on: those are lifted off (their frames and
// interiors kept), the window's screen comes back, and they are laid on again
// over what is now beneath them.
void Toolkit::CloseAt(int index) {
    struct Lifted {
        Rect area;
        std::vector<Cell> cells;
    };
    std::vector<Lifted> lifted;
    // The order is top down because each saved background may hold parts of the windows below it.
    for (int i = static_cast<int>(windows_.size()) - 1; i > index; --i) {
        // The copy leaves out the shadow, which is drawn afresh over the new background, and is
        // taken before RestoreUnder wipes the window away.
        Lifted piece{windows_[i].interior.Grown(1), {}};
        for (int r = piece.area.row1; r <= piece.area.row2; ++r) {
            for (int c = piece.area.col1; c <= piece.area.col2; ++c)
                piece.cells.push_back(screen_.At(r, c));
        }
        lifted.push_back(std::move(piece));
        RestoreUnder(windows_[i]);
    }
    // Kept in a local because the window is gone by the time its buttons and fields are removed.
    const int handle = windows_[index].handle;
    RestoreUnder(windows_[index]);
    windows_.erase(windows_.begin() + index);
    std::erase_if(buttons_, [handle](const Button& b) { return b.window == handle; });
    std::erase_if(fields_, [handle](const EditField& f) { return f.window == handle; });

    for (int i = index; i < static_cast<int>(windows_.size()); ++i) {
        // The pieces were stored top first but go back bottom first. Closing index 1 of four
        // windows stores old 3, then old 2; i = 1 takes lifted[1], which is old 2, and i = 2 takes
        // lifted[0].
        const Lifted& piece = lifted[lifted.size() - 1 - (i - index)];
        // The background saved earlier may still show the closed window, so it is taken again
        // before anything is drawn.
        SaveUnder(windows_[i]);
        DrawShadow(windows_[i]);
        auto cell = piece.cells.begin();
        for (int r = piece.area.row1; r <= piece.area.row2; ++r) {
            for (int c = piece.area.col1; c <= piece.area.col2; ++c)
                screen_.Put(r, c, *cell++);
        }
    }
}

}  // namespace pna
