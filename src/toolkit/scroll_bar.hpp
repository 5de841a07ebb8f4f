#pragma once
// The geometry of a scroll bar: an arrow at each end and, between them, a
// track of positions 1..length on which the thumb sits.

#include <vector>

#include "toolkit/window_tables.hpp"

namespace pna {

struct ScrollBarCell {
    int row = 0;  // window cells
    int col = 0;
    unsigned char ch = ' ';
};

// The number of thumb positions between the arrows (at least 1).
int ScrollTrackLength(const Button& bar);
// The cells to draw, arrows and thumb included.
std::vector<ScrollBarCell> ScrollBarCells(const Button& bar);
// What a click at a window cell of the bar hit: -1 the first arrow, -2 the
// second, else the track position.
int ScrollBarHit(const Button& bar, int row, int col);

}  // namespace pna
