/*
 * Runs message boxes on scripted input and checks the button number returned, the cells drawn and
 * the screen left behind. Events are queued before the call, because ShowAlert waits for a choice
 * and an empty queue makes that wait throw. The box itself is read from screensAtWait, since it is
 * gone once the call returns. A result of 0 stands both for Esc without a Cancel label and for a
 * box that could not open.
 */
#include "toolkit/keys.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

using AlertTest = ToolkitTest;

// The about box's geometry: interior rows 9-17, columns 10-70.
int Alert(Toolkit& tk, std::string_view l1, std::string_view l2 = "", std::string_view l3 = "") {
    // The bar splits the text into two lines, and a label left empty gives no button.
    return tk.ShowAlert({"First line|Second", kTallMessageFrame, {l1, l2, l3}});
}

TEST_F(AlertTest, KeysChooseButtons) {
    struct Case {
        std::vector<int> keys;
        std::string l1, l2, l3;
        int result;
    };
    // Tab and Shift+Tab wrap round, so three Tabs over three buttons end on 1 again. Esc gives the
    // number of the button labelled Cancel in upper or lower case, but the whole label must match:
    // "Cancel " with a blank gives 0.
    const Case cases[] = {
        {{KeyEnter}, "Yes", "No", "Maybe", 1},
        {{KeySpace}, "Yes", "No", "Maybe", 1},
        {{KeyTab, KeyEnter}, "Yes", "No", "Maybe", 2},
        {{KeyTab, KeyTab, KeyTab, KeySpace}, "Yes", "No", "Maybe", 1},
        {{KeyShiftTab, KeyEnter}, "Yes", "No", "Maybe", 3},
        {{KeyShiftTab, KeyShiftTab, KeyEnter}, "Yes", "No", "Maybe", 2},
        {{KeyTab, KeyEnter}, "Yes", "", "Maybe", 1},  // no label 2: one button
        {{KeyEsc}, "Continue", "Cancel", "", 2},
        {{KeyEsc}, "Yes", "No", "", 0},
        {{KeyEsc}, "CANCEL", "cancel", "Go", 2},
        {{KeyEsc}, "Cancel ", "No", "", 0},
        {{KeyEnter}, "", "No", "Maybe", 1},  // no label 1: a single OK
        {{KeyEsc}, "", "Cancel", "", 0},
        {{'x', KeyUp, KeyLeft, KeyPgDn, KeyEnter}, "Yes", "No", "", 1},  // ignored events
    };
    // The cases share one terminal and toolkit, so a key left unread or a window left open would
    // spoil the next case; both are checked each time.
    for (const Case& c : cases) {
        for (int key : c.keys)
            term.Key(key);
        EXPECT_EQ(Alert(tk, c.l1, c.l2, c.l3), c.result) << c.l1 << "/" << c.l2 << "/" << c.l3;
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(SameCells(screen(), background));
    }
}

TEST_F(AlertTest, Layout) {
    term.Key(KeyEnter);
    EXPECT_EQ(tk.ShowAlert({"PNA|one|", kTallMessageFrame, {"OK", " Help"}}), 1);
    const CellScreen& shown = term.screensAtWait[0];
    // width 61, labels 7 characters, two buttons: spacing (61 - 7 - 8) / 3 = 15.
    EXPECT_EQ(Text(shown, 17, 25, 6), "< OK >");
    EXPECT_EQ(shown.At(17, 25), (Cell{'<', 15, 7}));  // the default
    EXPECT_EQ(Text(shown, 17, 46, 9), "<  Help >");   // 2 x 15 + 2 + 5 = column 37
    EXPECT_EQ(shown.At(17, 46), (Cell{'<', 0, 7}));
    EXPECT_EQ(Text(shown, 16, 9, 63), "├" + Repeat("─", 61) + "┤");
    EXPECT_EQ(Text(shown, 9, 10, 61),
              std::string(28, ' ') + "PNA" + std::string(30, ' '));  // 9 + 31 - 1.5 -> 38
    // Each line is centred by itself: 9 + 31 - 1.5 is 38.5, cut to 38.
    EXPECT_EQ(Text(shown, 10, 38, 3), "one");
    EXPECT_EQ(Text(shown, 11, 10, 61), std::string(61, ' '));
    EXPECT_EQ(shown.At(9, 10), (Cell{' ', 0, 7}));
}

TEST_F(AlertTest, ThreeButtonPositions) {
    term.Key(KeyEsc);
    // This 0 comes from Esc with no Cancel label; the box did open, as the screen recorded at the
    // wait shows.
    EXPECT_EQ(tk.ShowAlert({"", {5, 5, 8, 44}, {"A", "Bb", "Ccc"}}), 0);
    // width 40, labels 6, three buttons: spacing (40 - 6 - 12) / 4 = 5.
    const CellScreen& shown = term.screensAtWait[0];
    EXPECT_EQ(Text(shown, 8, 10, 5), "< A >");                       // column 6
    EXPECT_EQ(Text(shown, 8, 4 + 2 * 5 + 1 + 5, 6), "< Bb >");       // column 16
    // The 2 + 9 is the width of the two buttons before, 5 + 6, so this one starts at screen column
    // 4 + 27 = 31.
    EXPECT_EQ(Text(shown, 8, 4 + 3 * 5 + 1 + 2 + 9, 7), "< Ccc >");  // column 27
}

TEST_F(AlertTest, TabRedrawsBothButtons) {
    term.Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(tk.ShowAlert({"x", kTallMessageFrame, {"OK", " Help"}}), 2);
    // Index 0 is the screen before Tab and 1 the one after it, where the colours 15 and 0 have
    // changed places.
    const CellScreen& afterTab = term.screensAtWait[1];
    EXPECT_EQ(afterTab.At(17, 25), (Cell{'<', 0, 7}));
    EXPECT_EQ(afterTab.At(17, 46), (Cell{'<', 15, 7}));
}

TEST_F(AlertTest, ClickReturnsTheButton) {
    // Column 47 is inside the second button, which covers 46 to 54; column 26 below is inside the
    // first, 25 to 30.
    term.Click(17, 47);
    EXPECT_EQ(tk.ShowAlert({"x", kTallMessageFrame, {"OK", " Help"}}), 2);
    term.Click(12, 30).Click(17, 26);  // the message itself does nothing
    EXPECT_EQ(tk.ShowAlert({"x", kTallMessageFrame, {"OK", " Help"}}), 1);
    EXPECT_TRUE(SameCells(screen(), background));
}

TEST_F(AlertTest, WhatDoesNotFitShowsNothing) {
    struct Case {
        int row1, col1, row2, col2;
        std::string l1, l2;
    };
    const Case cases[] = {
        {9, 10, 10, 70, "OK", ""},     // height 2
        {2, 10, 10, 70, "OK", ""},     // above row 3
        {9, 10, 25, 70, "OK", ""},     // below row 24
        {9, 1, 17, 70, "OK", ""},      // left of column 2
        {9, 10, 17, 80, "OK", ""},     // right of column 79
        {9, 10, 17, 21, "Yes", "No"},  // width 12 < 3 + 10 + 9
        {9, 10, 17, 18, "", ""},       // width 9 < 3 + 9 for OK
        {17, 10, 9, 70, "OK", ""},     // reversed rows: height -7
        {9, 70, 17, 10, "OK", ""},     // reversed columns: width -59
    };
    for (const Case& c : cases) {
        term.Key(KeyEnter);
        EXPECT_EQ(tk.ShowAlert({"text", {c.row1, c.col1, c.row2, c.col2}, {c.l1, c.l2}}), 0);
        // Presents are counted over the whole loop, so no case may draw even for a moment.
        EXPECT_EQ(term.presents, 0);
        EXPECT_FALSE(term.Empty());
        EXPECT_TRUE(SameCells(screen(), background));
        EXPECT_EQ(tk.FreeWindowHandle(), 1);
    }
    // The narrowest that fits: width 3 + 2 + 7.
    EXPECT_EQ(tk.ShowAlert({"text", {9, 10, 11, 21}, {"OK"}}), 1);
}

TEST_F(AlertTest, NoFreeHandleReturnsZero) {
    for (int h = 1; h <= 10; ++h)
        Open(h, {3, 2, 4, 3});
    const CellScreen before = screen();
    term.Key(KeyEnter);
    // Enter would return 1 from an open box, so 0 shows that none opened.
    EXPECT_EQ(Alert(tk, "OK"), 0);
    EXPECT_TRUE(SameCells(screen(), before));
}

TEST_F(AlertTest, UsesTheLowestFreeHandleAndLeavesOthersOpen) {
    Open(1, {3, 2, 20, 40});
    const CellScreen before = screen();
    term.Key(KeyEnter);
    EXPECT_EQ(Alert(tk, "OK"), 1);
    EXPECT_TRUE(SameCells(screen(), before));
    // Handle 1 is still held and the box has given 2 back.
    EXPECT_EQ(tk.FreeWindowHandle(), 2);
}

}  // namespace
}  // namespace pna
