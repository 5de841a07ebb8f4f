/*
 * Stores the text screen as one array of cells, row after row, for drawing code to fill and a
 * terminal to read. The bounds checks sit in At and Put, and the other methods go through these
 * two, so text or rectangles that overhang the screen are clipped cell by cell.
 */
#include "toolkit/cell_screen.hpp"

#include "toolkit/cp437.hpp"

namespace pna {

const Cell CellScreen::blank_{};

const Cell& CellScreen::At(int row, int col) const {
    if (!Inside(row, col)) return blank_;
    // Row 2, column 1 gives (2 - 1) * 80 + 0 = 80, the first cell after row 1.
    return cells_[(row - 1) * Cols + (col - 1)];
}

void CellScreen::Put(int row, int col, Cell cell) {
    if (Inside(row, col)) cells_[(row - 1) * Cols + (col - 1)] = cell;
}

void CellScreen::PutText(int row, int col, std::string_view text, int fore, int back, bool blink) {
    for (unsigned char ch : text) {
        Put(row, col++,
            Cell{ch, static_cast<uint8_t>(fore & 15), static_cast<uint8_t>(back & 7), blink});
    }
}

void CellScreen::Fill(int row1, int col1, int row2, int col2, Cell cell) {
    for (int r = row1; r <= row2; ++r) {
        for (int c = col1; c <= col2; ++c)
            Put(r, c, cell);
    }
}

std::string CellScreen::RowText(int row) const {
    std::string text;
    for (int c = 1; c <= Cols; ++c) {
        const unsigned char ch = At(row, c).ch;
        // Byte 0 becomes a space here, while RowBytes keeps it as 0.
        text += ch == 0 ? std::string(" ") : Utf8(Cp437ToUnicode(ch));
    }
    return text;
}

std::string CellScreen::RowBytes(int row) const {
    std::string bytes;
    for (int c = 1; c <= Cols; ++c)
        bytes += static_cast<char>(At(row, c).ch);
    return bytes;
}

}  // namespace pna
