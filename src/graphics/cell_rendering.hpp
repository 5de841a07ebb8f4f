#pragma once
// The picture for a terminal without pixel graphics: 80 columns by R rows of
// characters. Lines and circles become Unicode braille (2 x 4 dots a cell) in
// their colours over the background, and every text written on the frame shows
// as real characters at the cell of the 80 x 43 grid mapped onto the R rows.

#include <string>
#include <vector>

#include "graphics/frame_graphics.hpp"

namespace pna {

struct TerminalCell {
    char32_t glyph = U' ';
    int fore = 7;  // 0-15
    int back = 0;  // 0-15
    bool operator==(const TerminalCell&) const = default;
};

struct CellGrid {
    int columns = 0;
    int rows = 0;
    std::vector<TerminalCell> cells;  // row by row

    // Rows and columns from 1, as the terminal counts them.
    const TerminalCell& At(int row, int column) const {
        return cells[(row - 1) * columns + (column - 1)];
    }
};

// The terminal row (from 1) that row `gridRow` of the 80 x 43 grid shows on in a
// rendering of `rows` rows.
int RenderedRow(int gridRow, int rows);

// The rendering of the graphics screen on `rows` terminal rows (PNA itself needs
// 25; fewer still render, and 0 or less gives an empty grid). Each cell's foreground is the most
// frequent non-background colour of its pixels. Texts win over line dots; a text that would overlap
// an earlier one on its row moves right to one blank after it, and what passes the last column is
// cut.
CellGrid RenderCells(const FrameGraphics& graphics, int rows);

// The grid as UTF-8 lines with ANSI sixteen-colour escapes, each line ending in
// a reset and a newline: for tests and for a terminal shown outside curses.
std::string CellGridToAnsi(const CellGrid& grid);

}  // namespace pna
