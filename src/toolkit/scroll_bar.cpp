/*
 * Maps a scroll bar button to the cells that draw it, and clicks back to positions. Everything is
 * measured as an offset from the area's first row or column: 0 is the first arrow, span - 1 the
 * second, and the thumb's state counts the cells between, so a hit on the track is in the same
 * units as the state.
 */
#include "toolkit/scroll_bar.hpp"

#include <algorithm>

#include "toolkit/cp437.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

bool Vertical(const Button& bar) {
    return bar.kind == VerticalScrollBar;
}

// Cell number `offset` along the bar, 0 being the first arrow.
ScrollBarCell Along(const Button& bar, int offset, unsigned char ch) {
    if (Vertical(bar)) return {bar.area.row1 + offset, bar.area.col1, ch};
    return {bar.area.row1, bar.area.col1 + offset, ch};
}

}  // namespace

int ScrollTrackLength(const Button& bar) {
    const int span = Vertical(bar) ? bar.area.Height() : bar.area.Width();
    // A span of 10 leaves 8 positions; a span of 2 still reports 1, though no track cell is drawn.
    return std::max(1, span - 2);
}

std::vector<ScrollBarCell> ScrollBarCells(const Button& bar) {
    const int span = Vertical(bar) ? bar.area.Height() : bar.area.Width();
    std::vector<ScrollBarCell> cells;
    cells.push_back(Along(bar, 0, Vertical(bar) ? GlyphArrowUp : GlyphArrowLeft));
    for (int offset = 1; offset < span - 1; ++offset)
        cells.push_back(Along(bar, offset, offset == bar.state ? GlyphFullBlock : GlyphLightShade));
    if (span > 1)
        cells.push_back(Along(bar, span - 1, Vertical(bar) ? GlyphArrowDown : GlyphArrowRight));
    return cells;
}

int ScrollBarHit(const Button& bar, int row, int col) {
    const int offset = Vertical(bar) ? row - bar.area.row1 : col - bar.area.col1;
    const int span = Vertical(bar) ? bar.area.Height() : bar.area.Width();
    // Offsets before or past the bar count as the nearer arrow; on a one-cell bar this test wins,
    // matching the single arrow drawn.
    if (offset <= 0) return -1;
    if (offset >= span - 1) return -2;
    return offset;
}

}  // namespace pna
