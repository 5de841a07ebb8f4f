/*
 * Text is printed into windows of different widths and read back from the screen, frame included,
 * to check where it starts, where it is cut and when the window scrolls. Centred printing moves on
 * to the next row after each text, while printing at the cursor stays on its row. Both keep the
 * frame intact.
 */
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

using WindowPrintTest = ToolkitTest;

// Screen column (left - 1) + floor(w / 2 + 0.9) - len / 2, halves to even.
TEST_F(WindowPrintTest, CentredColumn) {
    // The columns are screen columns of the interior, and startCol is the screen column expected
    // for the first letter.
    struct Case {
        int col1, col2;
        std::string text;
        int startCol;
    };
    const Case cases[] = {
        {11, 69, "abcd", 38},     // w 59: 10 + 30 - 2
        {11, 69, "abcde", 38},    // 37.5 -> 38
        {11, 69, "abc", 38},      // 38.5 -> 38
        {11, 69, "abcdefg", 36},  // 36.5 -> 36
        {11, 70, "abcd", 38},     // w 60: floor(30.9) = 30
        {10, 70, "abc", 38},      // w 61: 9 + floor(31.4) - 1.5 = 38.5 -> 38
        {11, 14, "abc", 11},      // 10.5 rounds onto the frame: kept at the left edge
        {11, 15, "abc", 12},      // w 5: 10 + 3 - 1.5 = 11.5 -> 12
    };
    for (const Case& c : cases) {
        Open(1, {5, c.col1, 7, c.col2});
        tk.WindowPrint(PrintMode::Centred, c.text);
        const int len = static_cast<int>(c.text.size());
        EXPECT_EQ(Text(5, c.startCol, len), c.text) << c.col1 << "-" << c.col2 << " " << c.text;
        // When the text starts at the left edge, the cell before it is the frame; otherwise it
        // must be a blank of the interior. Only the 11-14 case meets the frame.
        EXPECT_EQ(screen().At(5, c.startCol - 1).ch, c.startCol - 1 < c.col1 ? GlyphVertical : ' ');
        tk.CloseWindow(1);
    }
}

TEST_F(WindowPrintTest, LongTextStartsAtTheLeftEdgeCut) {
    Open(1, {5, 11, 7, 15});
    // The interior is 5 columns wide: five letters fill it exactly, and eight lose their last
    // three.
    tk.WindowPrint(PrintMode::Centred, "abcde");  // not shorter than the width
    tk.WindowPrint(PrintMode::Centred, "abcdefgh");
    EXPECT_EQ(Text(5, 10, 7), "│abcde│");
    EXPECT_EQ(Text(6, 10, 7), "│abcde│");
}

TEST_F(WindowPrintTest, CentredLinesScrollAtTheBottom) {
    Open(1, {5, 11, 6, 13});
    tk.WindowPrint(PrintMode::Centred, "a");
    EXPECT_EQ(Text(5, 11, 3), " a ");
    // The b is written on row 6 and the scroll lifts it to row 5, pushing the a out and leaving
    // row 6 blank for the next text.
    tk.WindowPrint(PrintMode::Centred, "b");  // printed on the last row, then the interior scrolls
    EXPECT_EQ(Text(5, 11, 3), " b ");
    EXPECT_EQ(Text(6, 11, 3), "   ");
    tk.WindowPrint(PrintMode::Centred, "c");
    EXPECT_EQ(Text(5, 11, 3), " c ");
    EXPECT_EQ(Text(7, 10, 5), "└───┘");
}

TEST_F(WindowPrintTest, PlainPrintStaysOnTheRowAndIsCut) {
    Open(1, {5, 11, 7, 18});
    // Window (2, 3) is screen (6, 13). The ab takes columns 13-14, cdef fills 15-18, and ghij is
    // dropped instead of wrapping.
    tk.WindowLocate(2, 3);
    tk.WindowPrint(PrintMode::AtCursor, "ab");
    tk.WindowPrint(PrintMode::AtCursor, "cdefghij");
    EXPECT_EQ(Text(6, 10, 10), "│  abcdef│");
    // New colours apply to later prints only, so the a printed before keeps 0 on 7.
    tk.SetWindowTextColors(14, 1);
    tk.WindowLocate(3, 1);
    tk.WindowPrint(PrintMode::AtCursor, "x");
    EXPECT_EQ(screen().At(7, 11), (Cell{'x', 14, 1}));
    EXPECT_EQ(screen().At(6, 13), (Cell{'a', 0, 7}));
}

TEST_F(WindowPrintTest, EmptyCentredTextLeavesTheRow) {
    Open(1, {5, 11, 7, 18});
    // The line is drawn on row 1, where the cursor still stands, so an empty print that blanked
    // its row would erase it.
    tk.DrawWindowLine(1);
    tk.WindowPrint(PrintMode::Centred, "");
    EXPECT_EQ(Text(5, 10, 10), "├────────┤");
}

}  // namespace
}  // namespace pna
