#include "graphics/cell_rendering.hpp"

#include <gtest/gtest.h>

#include "test_pictures.hpp"

namespace pna {
namespace {

constexpr char32_t kBlank = U'\u2800';

// The row of the rendering as its glyphs, braille shown as '*', for messages.
std::u32string RowGlyphs(const CellGrid& grid, int row) {
    std::u32string text;
    for (int column = 1; column <= grid.columns; ++column)
        text += grid.At(row, column).glyph;
    return text;
}

bool IsBraille(char32_t glyph) {
    return glyph > kBlank && glyph <= kBlank + 0xFF;
}

// The rows that hold any braille cell.
std::vector<int> BrailleRows(const CellGrid& grid) {
    std::vector<int> rows;
    for (int row = 1; row <= grid.rows; ++row)
        for (int column = 1; column <= grid.columns; ++column)
            if (IsBraille(grid.At(row, column).glyph)) {
                rows.push_back(row);
                break;
            }
    return rows;
}

TEST(RenderedRow, TheGridRowsSpreadEvenlyOverTheTerminalRows) {
    struct Case {
        int gridRow, rows, rendered;
    };
    const Case cases[] = {{1, 25, 1}, {43, 25, 25}, {5, 25, 3},   {22, 25, 13},
                          {1, 43, 1}, {5, 43, 5},   {43, 43, 43}, {43, 60, 60}};
    for (const Case& c : cases)
        EXPECT_EQ(RenderedRow(c.gridRow, c.rows), c.rendered) << c.gridRow << " of " << c.rows;
}

class CellRendering : public testing::TestWithParam<int> {};

TEST_P(CellRendering, AHorizontalLineAndItsLabelShareARow) {
    const int rows = GetParam();
    FrameGraphics graphics = PixelGraphics();
    // Through the middle of grid row 5; its label at that row, column 74.
    graphics.Line(0, 4 * 8 + 3, 639, 4 * 8 + 3, 10);
    graphics.SetForeground(5);
    graphics.LocateText(5, 74);
    graphics.PrintLine("N12");
    const CellGrid grid = RenderCells(graphics, rows);
    ASSERT_EQ(grid.rows, rows);
    ASSERT_EQ(grid.columns, 80);
    const int row = RenderedRow(5, rows);
    EXPECT_EQ(BrailleRows(grid), std::vector<int>{row});
    for (int column = 1; column <= 80; ++column) {
        const TerminalCell& cell = grid.At(row, column);
        if (column >= 74 && column <= 76) {
            EXPECT_EQ(cell, (TerminalCell{U"N12"[column - 74], 5, TestBackground})) << column;
        } else {
            EXPECT_TRUE(IsBraille(cell.glyph)) << column;
            EXPECT_EQ(cell.fore, 10) << column;
            EXPECT_EQ(cell.back, TestBackground) << column;
        }
    }
    // The same dots across the row: the line lies at one height in every cell.
    EXPECT_EQ(grid.At(row, 1).glyph, grid.At(row, 80).glyph);
    EXPECT_EQ(grid.At(1, 1), (TerminalCell{U' ', TestBackground, TestBackground}));
}

TEST_P(CellRendering, AVerticalLineHasDotsInEveryRowItCrosses) {
    const int rows = GetParam();
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(84, 0, 84, 349, 4);  // the right-hand dots of column 11
    const CellGrid grid = RenderCells(graphics, rows);
    for (int row = 1; row <= rows; ++row) {
        EXPECT_EQ(grid.At(row, 11).glyph, kBlank + (0x08 | 0x10 | 0x20 | 0x80)) << row;
        EXPECT_EQ(grid.At(row, 11).fore, 4);
        EXPECT_EQ(grid.At(row, 10).glyph, U' ');
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CellRendering, testing::Values(25, 30, 43, 60),
                         [](const auto& param) { return std::to_string(param.param) + "Rows"; });

TEST(CellRendering, OnFortyThreeRowsEachDotIsTwoPixelRowsOfTheGrid) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(0, 8, 3, 8, 1);    // column 1, grid row 2, its top dot row, left dots
    graphics.Line(4, 15, 7, 15, 1);  // the bottom dot row, right dots
    const CellGrid grid = RenderCells(graphics, 43);
    EXPECT_EQ(grid.At(2, 1).glyph, kBlank + (0x01 | 0x80));
    EXPECT_EQ(BrailleRows(grid), std::vector<int>{2});
}

TEST(CellRendering, ACellTakesTheColourOfMostOfItsPixels) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(0, 0, 2, 0, 12);  // three pixels
    graphics.Line(5, 6, 6, 6, 2);   // two
    graphics.Line(8, 0, 9, 0, 6);   // next cell: two of each, the lower number wins
    graphics.Line(10, 1, 11, 1, 9);
    const CellGrid grid = RenderCells(graphics, 43);
    EXPECT_EQ(grid.At(1, 1).fore, 12);
    EXPECT_EQ(grid.At(1, 2).fore, 6);
}

TEST(CellRendering, LabelsThatMeetOnARowMoveApartOrAreCut) {
    FrameGraphics graphics = PixelGraphics();
    // Grid rows 2 and 3 both show on row 2 of 25.
    const TextLabel labels[] = {
        {2, 10, 5, "N1"}, {3, 11, 10, "P12"}, {2, 79, 5, "N9"}, {3, 79, 10, "P3"}};
    for (const TextLabel& label : labels) {
        graphics.SetForeground(label.color);
        graphics.LocateText(label.row, label.column);
        graphics.PrintLine(label.text);
    }
    const std::u32string tall = RowGlyphs(RenderCells(graphics, 43), 3);
    EXPECT_EQ(tall.substr(10, 3), U"P12");
    EXPECT_EQ(tall.substr(78, 2), U"P3");
    const CellGrid grid = RenderCells(graphics, 25);
    const std::u32string row = RowGlyphs(grid, 2);
    EXPECT_EQ(row.substr(9, 6), U"N1 P12");
    EXPECT_EQ(grid.At(2, 13).fore, 10);
    EXPECT_EQ(row.substr(78, 2), U"N9");  // P3 has no room left after it
}

TEST(CellRendering, ATerminalOfOneRowOrNoneStillGetsAGrid) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(0, 0, 639, 349, 10);
    graphics.LocateText(43, 1);
    graphics.PrintLine("N1");
    const CellGrid one = RenderCells(graphics, 1);
    ASSERT_EQ(one.rows, 1);
    EXPECT_EQ(RowGlyphs(one, 1).substr(0, 2), U"N1");
    EXPECT_TRUE(IsBraille(one.At(1, 40).glyph));
    EXPECT_TRUE(RenderCells(graphics, 0).cells.empty());
    EXPECT_TRUE(RenderCells(graphics, -3).cells.empty());
}

// The lines of a text, without their newlines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// UTF-8 of a braille pattern (U+2800-U+28FF), written out by hand.
std::string BrailleUtf8(char32_t glyph) {
    const unsigned dots = glyph - kBlank;
    return {'\xE2', static_cast<char>(0xA0 | dots >> 6), static_cast<char>(0x80 | (dots & 0x3F))};
}

TEST(CellRendering, AnsiTextHasEveryRowWithItsColours) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(0, 100, 639, 100, 10);
    graphics.SetForeground(13);
    graphics.LocateText(1, 20);
    graphics.PrintLine("Graphics");
    const CellGrid grid = RenderCells(graphics, 25);
    const std::vector<std::string> lines = Lines(CellGridToAnsi(grid));
    ASSERT_EQ(lines.size(), 25u);
    // Light magenta text and light green dots on cyan: SGR 95, 92 and 46.
    EXPECT_EQ(lines[0], "\x1b[36;46m" + std::string(19, ' ') + "\x1b[95;46mGraphics\x1b[36;46m" +
                            std::string(53, ' ') + "\x1b[0m");
    const int row = BrailleRows(grid).at(0);
    std::string dots;
    for (int i = 0; i < 80; ++i)
        dots += BrailleUtf8(grid.At(row, 1).glyph);
    EXPECT_EQ(lines[row - 1], "\x1b[92;46m" + dots + "\x1b[0m");
}

}  // namespace
}  // namespace pna
