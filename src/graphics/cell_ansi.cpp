/*
 * Writes a cell grid as text for an ANSI terminal, row by row, with a colour escape only where the
 * colours differ from those of the cell before. Colours go through a table from PC to ANSI
 * numbers, and glyphs are encoded as UTF-8.
 */
#include <string>

#include "graphics/cell_rendering.hpp"

namespace pna {

namespace {

// The first byte tells the length and each later one carries six bits: U+2801, a braille dot,
// becomes E2 A0 81.
void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | ch >> 6);
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | ch >> 12);
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ch >> 18);
        out += static_cast<char>(0x80 | (ch >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// ANSI numbers its colours red before blue (1 red, 4 blue), the PC the other way.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// SGR codes of the sixteen colours: 30-37 / 40-47, the bright ones 90-97 / 100-107.
int ForeCode(int color) {
    // Colours from 8 up are the bright forms of the lower eight: 12 gives 90 + kAnsiOfPc[4] = 91,
    // bright red.
    return (color < 8 ? 30 : 90) + kAnsiOfPc[color & 7];
}
int BackCode(int color) {
    return (color < 8 ? 40 : 100) + kAnsiOfPc[color & 7];
}

void AppendColors(std::string& out, const TerminalCell& cell) {
    out += "\x1b[";
    out += std::to_string(ForeCode(cell.fore));
    out += ';';
    out += std::to_string(BackCode(cell.back));
    out += 'm';
}

}  // namespace

std::string CellGridToAnsi(const CellGrid& grid) {
    std::string out;
    for (int row = 1; row <= grid.rows; ++row) {
        // Starts empty on each row because the reset ending the row before cleared the colours;
        // the first cell must set them again.
        const TerminalCell* current = nullptr;
        for (int column = 1; column <= grid.columns; ++column) {
            const TerminalCell& cell = grid.At(row, column);
            if (!current || cell.fore != current->fore || cell.back != current->back)
                AppendColors(out, cell);
            current = &cell;
            AppendUtf8(out, cell.glyph);
        }
        // Reset before the newline, so the last cell's background does not run on into the next
        // line.
        out += "\x1b[0m\n";
    }
    return out;
}

}  // namespace pna
