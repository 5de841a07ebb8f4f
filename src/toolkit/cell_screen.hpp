#pragma once
// The 80x25 text screen every part of the program draws into; a terminal
// presents it. Rows and columns are 1-based, as everywhere in the program.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pna {

struct Cell {
    unsigned char ch = ' ';  // a code-page-437 byte
    uint8_t fore = 7;        // 0-15
    uint8_t back = 0;        // 0-7
    bool blink = false;
    bool operator==(const Cell&) const = default;
};

struct CursorState {
    int row = 1;
    int col = 1;
    bool visible = false;
    bool operator==(const CursorState&) const = default;
};

class CellScreen {
  public:
    static constexpr int Rows = 25;
    static constexpr int Cols = 80;

    // Whether (row, col) is a cell of the screen.
    static bool Inside(int row, int col) {
        return row >= 1 && row <= Rows && col >= 1 && col <= Cols;
    }

    // Cells outside the screen are dropped on write and read as a blank.
    const Cell& At(int row, int col) const;
    void Put(int row, int col, Cell cell);
    // The text's bytes in a row of cells from (row, col), in those colours.
    void PutText(int row, int col, std::string_view text, int fore, int back, bool blink = false);
    // Every cell of the rectangle (row1, col1)-(row2, col2) set to the cell.
    void Fill(int row1, int col1, int row2, int col2, Cell cell);

    // The characters of a row as UTF-8 (code page 437 mapped), for tests and logs.
    std::string RowText(int row) const;
    // The characters of a row as the raw bytes.
    std::string RowBytes(int row) const;

    CursorState cursor;

  private:
    std::array<Cell, Rows * Cols> cells_{};
    static const Cell blank_;
};

}  // namespace pna
