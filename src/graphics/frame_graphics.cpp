/*
 * Keeps two frames in step: lines and circles go onto both the picture and the shapes, while text
 * goes onto the picture alone and is also recorded as a label. Mode and arguments are checked
 * before any state changes, so a call those checks reject leaves frames, cursor and colours as
 * they were. Entering graphics mode resets the grid, cursor, labels and world window but keeps
 * both colours, so a grid or window has to be set after it.
 */
#include "graphics/frame_graphics.hpp"

#include <algorithm>

#include "graphics/frame_drawing.hpp"
#include "graphics/palette.hpp"
#include "model/run_time_error.hpp"

namespace pna {

namespace {

void RequireColor(int color) {
    if (color < 0 || color >= ColorCount) throw RunTimeError(IllegalFunctionCall);
}

}  // namespace

void FrameGraphics::EnterGraphicsMode() {
    inGraphicsMode_ = true;
    picture_.Fill(background_);
    shapes_.Fill(background_);
    labels_.clear();
    mapping_.reset();
    gridColumns_ = MaxColumns;
    gridRows_ = MaxRows;
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void FrameGraphics::LeaveGraphicsMode() {
    inGraphicsMode_ = false;
}

void FrameGraphics::SetTextGrid(int columns, int rows) {
    if (columns < 1 || columns > MaxColumns || rows < 1 || rows > MaxRows)
        throw RunTimeError(IllegalFunctionCall);
    gridColumns_ = columns;
    gridRows_ = rows;
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void FrameGraphics::SetForeground(int color) {
    RequireColor(color);
    foreground_ = color;
}

void FrameGraphics::SetBackground(int color) {
    RequireColor(color);
    // Recolor finds the pixels by the old number, so background_ may change only afterwards; a
    // shape drawn in that same number changes along with the background.
    picture_.Recolor(background_, color);
    shapes_.Recolor(background_, color);
    background_ = color;
}

// A window that fails keeps the one before it.
void FrameGraphics::SetWorldWindow(const WorldWindow& window) {
    mapping_ = WorldMapping(window);
}

void FrameGraphics::Line(float x1, float y1, float x2, float y2, int color) {
    RequireGraphicsMode();
    RequireColor(color);
    const PixelPoint from = Mapping().ToPixel(x1, y1);
    const PixelPoint to = Mapping().ToPixel(x2, y2);
    DrawLine(picture_, from, to, color);
    DrawLine(shapes_, from, to, color);
}

void FrameGraphics::Circle(float x, float y, float radius, int color) {
    RequireGraphicsMode();
    RequireColor(color);
    const PixelPoint centre = Mapping().ToPixel(x, y);
    const double pixels = radius * Mapping().PixelsPerUnitX();
    DrawCircle(picture_, centre, pixels, color);
    DrawCircle(shapes_, centre, pixels, color);
}

void FrameGraphics::LocateText(int row, int column) {
    RequireGraphicsMode();
    if (row < 1 || row > gridRows_ || column < 1 || column > gridColumns_)
        throw RunTimeError(IllegalFunctionCall);
    cursorRow_ = row;
    cursorColumn_ = column;
}

void FrameGraphics::PrintLine(std::string_view text) {
    RequireGraphicsMode();
    // Printing on the last row leaves the cursor one row below the grid, and the next PrintLine
    // then fails unless the cursor has been moved back.
    if (cursorRow_ > gridRows_ || cursorColumn_ > gridColumns_)
        throw RunTimeError(IllegalFunctionCall);
    // The cursor's own cell counts too: from column 78 of 80 there is room for 80 - 78 + 1 = 3
    // characters.
    const size_t room = static_cast<size_t>(gridColumns_ - cursorColumn_ + 1);
    const std::string_view shown = text.substr(0, std::min(room, text.size()));
    // Cells count from 1 and pixels from 0, so row 2, column 20 starts at x = 152, y = 8.
    DrawText(picture_, (cursorColumn_ - 1) * CellSize, (cursorRow_ - 1) * CellSize, shown,
             foreground_, background_);
    labels_.push_back({cursorRow_, cursorColumn_, foreground_, std::string(shown)});
    ++cursorRow_;
    cursorColumn_ = 1;
}

void FrameGraphics::RequireGraphicsMode() const {
    if (!inGraphicsMode_) throw RunTimeError(IllegalFunctionCall);
}

// Without a window of its own, world coordinates are the frame's pixels.
const WorldMapping& FrameGraphics::Mapping() const {
    // Bottom 349 and top 0 turn the upward world Y over, so y = 0 is the top pixel row.
    static const WorldMapping pixels(WorldWindow{0, Frame::Height - 1, Frame::Width - 1, 0});
    return mapping_ ? *mapping_ : pixels;
}

}  // namespace pna
