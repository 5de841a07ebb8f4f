// Drawing inside and around a window: frame, shadow, prints, boxes and lines.

#include <algorithm>
#include <cmath>

#include "model/checked_math.hpp"
#include "toolkit/cp437.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

struct BorderGlyphs {
    unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
    unsigned char teeFromLeft, teeFromRight;  // where an inner single line meets the sides
};

constexpr BorderGlyphs kSingle{GlyphTopLeft,    GlyphTopRight, GlyphBottomLeft, GlyphBottomRight,
                               GlyphHorizontal, GlyphVertical, GlyphTeeRight,   GlyphTeeLeft};
constexpr BorderGlyphs kDouble{
    GlyphDoubleTopLeft,    GlyphDoubleTopRight, GlyphDoubleBottomLeft, GlyphDoubleBottomRight,
    GlyphDoubleHorizontal, GlyphDoubleVertical, 199 /* ╟ */,           182 /* ╢ */};

const BorderGlyphs& GlyphsOf(int border) {
    // Any value other than 2 gets the single border.
    return border == 2 ? kDouble : kSingle;
}

constexpr uint8_t kShadowFore = 8;
constexpr uint8_t kShadowBack = 0;

// Each cell is tested against the clip on its own, so a box that is partly outside still shows the
// sides and corners that fall inside. The corners go last: on a box one row high the bottom
// corners replace the top ones.
void DrawBox(CellScreen& screen, const Rect& box, const BorderGlyphs& g, int fore, int back,
             const Rect& clip) {
    auto put = [&](int r, int c, unsigned char ch) {
        if (clip.Contains(r, c))
            screen.Put(r, c, Cell{ch, static_cast<uint8_t>(fore), static_cast<uint8_t>(back)});
    };
    for (int c = box.col1 + 1; c < box.col2; ++c) {
        put(box.row1, c, g.horizontal);
        put(box.row2, c, g.horizontal);
    }
    for (int r = box.row1 + 1; r < box.row2; ++r) {
        put(r, box.col1, g.vertical);
        put(r, box.col2, g.vertical);
    }
    put(box.row1, box.col1, g.topLeft);
    put(box.row1, box.col2, g.topRight);
    put(box.row2, box.col1, g.bottomLeft);
    put(box.row2, box.col2, g.bottomRight);
}

}  // namespace

void Toolkit::DrawFrame(const Window& window) {
    const Rect frame = window.interior.Grown(1);
    const Rect screenArea{1, 1, CellScreen::Rows, CellScreen::Cols};
    DrawBox(screen_, frame, GlyphsOf(window.border), window.frameFore, window.frameBack,
            screenArea);
    if (!window.title.empty()) {
        // An odd leftover column goes to the right: a 5-character title on a frame 20 wide has 7
        // columns before it and 8 after.
        const int col = frame.col1 + (frame.Width() - static_cast<int>(window.title.size())) / 2;
        screen_.PutText(frame.row1, col, window.title, window.frameFore, window.frameBack);
    }
    screen_.Fill(
        window.interior.row1, window.interior.col1, window.interior.row2, window.interior.col2,
        Cell{' ', static_cast<uint8_t>(window.textFore), static_cast<uint8_t>(window.textBack)});
}

// The shadow darkens what lies beneath; its characters stay readable.
void Toolkit::DrawShadow(const Window& window) {
    // The shadow is the frame moved one cell down and right, showing only where it sticks out. The
    // column loop runs one row past the frame and so takes the shared corner; the row loop stops
    // at the frame's last column.
    const Rect frame = window.interior.Grown(1);
    auto darken = [&](int r, int c) {
        Cell cell = screen_.At(r, c);
        cell.fore = kShadowFore;
        cell.back = kShadowBack;
        cell.blink = false;
        screen_.Put(r, c, cell);
    };
    for (int r = frame.row1 + 1; r <= frame.row2 + 1; ++r)
        darken(r, frame.col2 + 1);
    for (int c = frame.col1 + 1; c <= frame.col2; ++c)
        darken(frame.row2 + 1, c);
}

// Window cell (1, 1) is the interior's first corner. Characters outside the interior are skipped
// but still take up a column, so a text starting at column 0 loses only its first character.
void Toolkit::PutInWindow(const Window& window, int row, int col, std::string_view text, int fore,
                          int back) {
    const Rect& in = window.interior;
    const int screenRow = in.row1 + row - 1;
    int screenCol = in.col1 + col - 1;
    for (unsigned char ch : text) {
        if (in.Contains(screenRow, screenCol)) {
            screen_.Put(screenRow, screenCol,
                        Cell{ch, static_cast<uint8_t>(fore & 15), static_cast<uint8_t>(back & 7)});
        }
        ++screenCol;
    }
}

// The position is stored unchecked; the clipping in PutInWindow keeps later prints off the frame.
void Toolkit::WindowLocate(int row, int col) {
    if (Window* window = Current()) {
        window->cursorRow = row;
        window->cursorCol = col;
    }
}

// A centred print ignores the cursor's column and ends by moving to the next row; a print at the
// cursor stays on its row and never wraps.
void Toolkit::WindowPrint(PrintMode mode, std::string_view text) {
    Window* window = Current();
    if (!window) return;
    const Rect& in = window->interior;
    const int width = in.Width();
    if (mode == PrintMode::Centred) {
        int screenCol = in.col1;
        if (static_cast<int>(text.size()) < width) {
            // With col1 11, width 10 and 9 characters this is 10 + 5 - 4.5 = 10.5, which rounds to
            // the even 10, the frame's column; the max brings it back to 11.
            const double centred = (in.col1 - 1) + std::floor(width / 2.0 + 0.9) -
                                   static_cast<double>(text.size()) / 2.0;
            // An even width and a text one shorter can round onto the frame.
            screenCol = std::max(in.col1, static_cast<int>(RoundHalfEven(centred)));
        } else {
            text = text.substr(0, width);
        }
        PutInWindow(*window, window->cursorRow, screenCol - in.col1 + 1, text, window->textFore,
                    window->textBack);
        // Runs after the text is drawn, so a centred print on the last row scrolls at once: its
        // text ends up one row higher with a blank row beneath.
        NextPrintRow(*window);
        return;
    }
    // At column 18 of 20 there is room for 3 characters. A cursor beyond the edge gives a negative
    // count, which must become 0 before the unsigned comparison below would turn it into a huge
    // one.
    const int room = std::max(0, width - window->cursorCol + 1);
    text = text.substr(0, std::min<size_t>(text.size(), room));
    PutInWindow(*window, window->cursorRow, window->cursorCol, text, window->textFore,
                window->textBack);
    // A print that fills the row leaves the cursor at width + 1, where further prints draw nothing
    // until the cursor is moved.
    window->cursorCol += static_cast<int>(text.size());
}

void Toolkit::NextPrintRow(Window& window) {
    window.cursorCol = 1;
    if (window.cursorRow < window.interior.Height()) {
        ++window.cursorRow;
        return;
    }
    const Rect& in = window.interior;
    // Rows are copied from the top down, so each one is read before it is overwritten. Only
    // interior columns move; the frame stays as it is.
    for (int r = in.row1; r < in.row2; ++r) {
        for (int c = in.col1; c <= in.col2; ++c)
            screen_.Put(r, c, screen_.At(r + 1, c));
    }
    screen_.Fill(
        in.row2, in.col1, in.row2, in.col2,
        Cell{' ', static_cast<uint8_t>(window.textFore), static_cast<uint8_t>(window.textBack)});
    // Also pulls back a cursor that was placed below the last row.
    window.cursorRow = in.Height();
}

// Cells already drawn keep their colours; later prints and the blank row added by scrolling take
// the new ones.
void Toolkit::SetWindowTextColors(int fore, int back) {
    if (Window* window = Current()) {
        window->textFore = fore & 15;
        window->textBack = back & 7;
    }
}

void Toolkit::DrawWindowBox(int row1, int col1, int row2, int col2) {
    const Window* window = Current();
    if (!window) return;
    const Rect box = Rect::Normalised(row1, col1, row2, col2);
    const Rect& in = window->interior;
    // Window cells become screen cells: row 3 in an interior starting at screen row 5 is screen
    // row 7.
    const Rect onScreen{in.row1 + box.row1 - 1, in.col1 + box.col1 - 1, in.row1 + box.row2 - 1,
                        in.col1 + box.col2 - 1};
    DrawBox(screen_, onScreen, kSingle, window->frameFore, window->frameBack, in);
}

void Toolkit::DrawWindowLine(int row) {
    const Window* window = Current();
    if (!window) return;
    const Rect& in = window->interior;
    const int screenRow = in.row1 + row - 1;
    // Rows outside the interior are refused because the tees below go onto the frame itself, where
    // they could replace its corners.
    if (screenRow < in.row1 || screenRow > in.row2) return;
    // The border decides only the tees at the two ends; the line between them is single in either
    // case.
    const BorderGlyphs& g = GlyphsOf(window->border);
    const auto fore = static_cast<uint8_t>(window->frameFore);
    const auto back = static_cast<uint8_t>(window->frameBack);
    screen_.Put(screenRow, in.col1 - 1, Cell{g.teeFromLeft, fore, back});
    for (int c = in.col1; c <= in.col2; ++c)
        screen_.Put(screenRow, c, Cell{GlyphHorizontal, fore, back});
    screen_.Put(screenRow, in.col2 + 1, Cell{g.teeFromRight, fore, back});
}

}  // namespace pna
