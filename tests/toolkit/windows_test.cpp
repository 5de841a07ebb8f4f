/*
 * Windows are opened, overlapped, reopened and closed over the fixture's patterned screen, and the
 * cells are compared with the saved background. Closing must bring back what lay beneath, whatever
 * the order of opening, and must free the handle. FreeWindowHandle serves as the probe for whether
 * a window was opened at all. The remaining tests check frames, shadows, and boxes and lines drawn
 * inside a window.
 */
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

using WindowsTest = ToolkitTest;

TEST_F(WindowsTest, FrameInteriorAndShadow) {
    // The frame lies one cell outside the interior, on rows 4-8 and columns 9-21. The shadow is
    // that rectangle moved down and right by one, so it shows in column 22 and on row 9.
    Open(1, {5, 10, 7, 20});
    EXPECT_EQ(Text(4, 9, 13), "┌───────────┐");
    EXPECT_EQ(Text(6, 9, 13), "│           │");
    EXPECT_EQ(Text(8, 9, 13), "└───────────┘");
    EXPECT_EQ(screen().At(6, 9), (Cell{GlyphVertical, 0, 7}));
    EXPECT_EQ(screen().At(6, 15), (Cell{' ', 0, 7}));
    // The shadow darkens one column right and one row below, keeping the characters.
    for (const auto& [row, col] : {std::pair{5, 22}, {9, 22}, {9, 10}}) {
        EXPECT_EQ(screen().At(row, col).ch, background.At(row, col).ch);
        EXPECT_EQ(screen().At(row, col).fore, 8);
        EXPECT_EQ(screen().At(row, col).back, 0);
    }
    // The shadow starts one row below the frame's top and one column right of its left side, so
    // these two corners stay untouched.
    EXPECT_EQ(screen().At(4, 22), background.At(4, 22));
    EXPECT_EQ(screen().At(9, 9), background.At(9, 9));
}

TEST_F(WindowsTest, DoubleBorder) {
    tk.OpenWindow(1, {5, 10, 6, 12}, WindowStyle{.border = Border::Double});
    EXPECT_EQ(Text(4, 9, 5), "╔═══╗");
    EXPECT_EQ(Text(5, 9, 5), "║   ║");
    EXPECT_EQ(Text(7, 9, 5), "╚═══╝");
    // The rule itself is single, but its ends join the double sides. Window row 2 is screen row 6.
    tk.DrawWindowLine(2);
    EXPECT_EQ(Text(6, 9, 5), "╟───╢");
}

TEST_F(WindowsTest, CloseRestoresTheScreen) {
    Open(1, {3, 2, 24, 79});  // the largest window: its shadow falls off the screen
    tk.WindowPrint(PrintMode::Centred, "text");
    tk.CloseWindow(1);
    EXPECT_TRUE(SameCells(screen(), background));
    EXPECT_EQ(tk.FreeWindowHandle(), 1);
}

TEST_F(WindowsTest, ReopeningAHandleClosesTheOldWindowFirst) {
    Open(1, {10, 30, 15, 50});
    // This will hold the screen as it looks when only the second window was ever opened, made by a
    // separate toolkit on the same background. The reopened handle must give the same cells, with
    // no trace of the first window.
    CellScreen onlySecond = background;
    {
        ScriptedTerminal other;
        Toolkit fresh{other};
        fresh.InitWindows();
        fresh.screen() = background;
        fresh.OpenWindow(1, {5, 5, 8, 20});
        onlySecond = fresh.screen();
    }
    Open(1, {5, 5, 8, 20});
    EXPECT_TRUE(SameCells(screen(), onlySecond));
    EXPECT_EQ(tk.FreeWindowHandle(), 2);
    tk.CloseWindow(1);
    EXPECT_TRUE(SameCells(screen(), background));
}

TEST_F(WindowsTest, HandleZeroClosesEveryWindow) {
    // The windows overlap and are opened as 3, 1, 2, so closing them in plain handle order without
    // care for the stacking would leave pieces behind.
    Open(3, {5, 5, 10, 30});
    Open(1, {8, 20, 14, 60});
    Open(2, {12, 10, 20, 40});
    tk.CloseWindow(0);
    EXPECT_TRUE(SameCells(screen(), background));
    EXPECT_EQ(tk.FreeWindowHandle(), 1);
}

TEST_F(WindowsTest, ClosingACoveredWindowKeepsTheOneAbove) {
    Open(1, {5, 5, 10, 30});
    Open(2, {8, 20, 14, 60});
    tk.WindowPrint(PrintMode::Centred, "top");
    const std::string topRow = Text(8, 20, 41);
    // Window 2 covers part of window 1, so what it saved beneath itself includes cells of window
    // 1. Those must be corrected here, or closing window 2 later would bring parts of window 1
    // back.
    tk.CloseWindow(1);
    EXPECT_EQ(Text(8, 20, 41), topRow);
    EXPECT_EQ(screen().At(5, 5), background.At(5, 5));
    EXPECT_EQ(screen().At(4, 4), background.At(4, 4));
    // Window 2 is current and still closes back to the plain screen.
    tk.WindowPrint(PrintMode::Centred, "still current");
    EXPECT_EQ(Text(9, 20, 41).find("still current") != std::string::npos, true);
    tk.CloseWindow(2);
    EXPECT_TRUE(SameCells(screen(), background));
}

TEST_F(WindowsTest, GeometryRefusals) {
    struct Case {
        int row1, col1, row2, col2;
        bool opens;
    };
    // The accepted interiors run from row 3 to 24 and from column 2 to 79. Each refused case
    // breaks one of these limits, or goes past it by more than one. Swapped corners are put in
    // order first and then pass the same check.
    const Case cases[] = {
        {3, 2, 24, 79, true},   {2, 10, 5, 20, false}, {5, 1, 8, 20, false},
        {5, 10, 25, 20, false}, {5, 10, 8, 80, false}, {8, 20, 5, 10, true},  // corners swapped
        {24, 79, 3, 2, true},   {1, 10, 5, 20, false},
    };
    for (const Case& c : cases) {
        Open(1, {c.row1, c.col1, c.row2, c.col2});
        // Handle 2 as the lowest free one means that window 1 opened; handle 1 means it was
        // refused.
        EXPECT_EQ(tk.FreeWindowHandle(), c.opens ? 2 : 1) << c.row1 << "," << c.col1;
        if (!c.opens) {
            EXPECT_TRUE(SameCells(screen(), background));
        }
        tk.CloseWindow(0);
    }
    Open(1, {8, 20, 5, 10});
    // This is the frame of {5, 10, 8, 20}: row 4, columns 9-21.
    EXPECT_EQ(Text(4, 9, 13), "┌───────────┐");
}

TEST_F(WindowsTest, FreeWindowHandleIsTheLowestUnused) {
    for (int h : {1, 2, 4})
        Open(h, {5, 5, 6, 6});
    EXPECT_EQ(tk.FreeWindowHandle(), 3);
    // Handles 1, 2 and 4 are reopened on the way. Each window is one column further right, so the
    // final close has to unwind many overlapping layers.
    for (int h = 1; h <= 10; ++h)
        Open(h, {5, 5 + h, 6, 6 + h});
    // Zero means that all ten handles are in use.
    EXPECT_EQ(tk.FreeWindowHandle(), 0);
    tk.CloseWindow(7);
    EXPECT_EQ(tk.FreeWindowHandle(), 7);
    Open(11, {5, 5, 6, 6});  // beyond the handles: refused
    EXPECT_EQ(tk.FreeWindowHandle(), 7);
    tk.CloseWindow(0);
    EXPECT_TRUE(SameCells(screen(), background));
}

TEST_F(WindowsTest, BoxAndLineInFrameColours) {
    tk.OpenWindow(
        1, {5, 10, 10, 20},
        WindowStyle{
            .textFore = Yellow, .textBack = Blue, .frameFore = BrightWhite, .frameBack = Red});
    // Box coordinates are window cells: (2, 2) to (4, 6) is screen rows 6-8, columns 11-15.
    tk.DrawWindowBox(2, 2, 4, 6);
    EXPECT_EQ(Text(6, 11, 5), "┌───┐");
    EXPECT_EQ(Text(7, 11, 5), "│   │");
    EXPECT_EQ(Text(8, 11, 5), "└───┘");
    EXPECT_EQ(screen().At(6, 11), (Cell{GlyphTopLeft, 15, 4}));
    EXPECT_EQ(screen().At(7, 12), (Cell{' ', 14, 1}));  // the inside is left alone
    // Window row 6 is screen row 10, the last interior row. The line reaches past the interior to
    // join the frame at columns 9 and 21.
    tk.DrawWindowLine(6);
    EXPECT_EQ(Text(10, 9, 13), "├───────────┤");
    EXPECT_EQ(screen().At(10, 15), (Cell{GlyphHorizontal, 15, 4}));
}

TEST_F(WindowsTest, MouseFlag) {
    tk.ShowMouse();
    EXPECT_TRUE(tk.MouseVisible());
    tk.HideMouse();
    EXPECT_FALSE(tk.MouseVisible());
}

}  // namespace
}  // namespace pna
