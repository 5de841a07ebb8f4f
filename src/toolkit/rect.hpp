#pragma once
// A rectangle of cells by its corners, the one way the toolkit is told where
// something goes.

namespace pna {

// A rectangle of screen cells (or of window cells), corners included.
struct Rect {
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;

    // The rectangle with reversed corners swapped.
    static Rect Normalised(int row1, int col1, int row2, int col2);
    int Height() const { return row2 - row1 + 1; }
    int Width() const { return col2 - col1 + 1; }
    bool Contains(int row, int col) const {
        return row >= row1 && row <= row2 && col >= col1 && col <= col2;
    }
    Rect Grown(int cells) const { return {row1 - cells, col1 - cells, row2 + cells, col2 + cells}; }
};

}  // namespace pna
