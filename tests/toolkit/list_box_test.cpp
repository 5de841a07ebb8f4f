#include "toolkit/keys.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

// The list box's window cell (r, c) is screen cell (r + 3, c + 25): list rows
// on screen rows 6-17 with the entries from column 30, the scroll bar in
// column 47 (rows 5-18), "OK" at row 20 column 30, "Cancel" at column 41.
class ListBoxTest : public ToolkitTest {
  protected:
    ListBoxTest() {
        for (int i = 1; i <= 20; ++i)
            entries.push_back("Entry number " + std::to_string(i) + " long tail");
    }
    int Show(int count = 20) { return tk.ShowListBox(entries, count); }
    std::vector<std::string> entries;
};

TEST_F(ListBoxTest, KeysAndResults) {
    struct Case {
        std::vector<int> keys;
        int result;
    };
    const Case cases[] = {
        {{KeyEnter}, 1},
        {{KeySpace}, 1},
        {{KeyDown, KeyDown, KeyEnter}, 3},
        {{KeyUp, KeyEnter}, 1},
        {{KeyEnd, KeyEnter}, 20},
        {{KeyEnd, KeyUp, KeyHome, KeyEnter}, 1},
        {{KeyPgDn, KeyEnter}, 13},
        {{KeyPgDn, KeyPgDn, KeyEnter}, 20},
        {{KeyEnd, KeyPgUp, KeyEnter}, 8},
        {{KeyEsc}, 0},
        {{KeyDown, KeyTab, KeyEnter}, 2},          // "OK" has the focus
        {{KeyDown, KeyTab, KeyTab, KeyEnter}, 0},  // "Cancel"
        {{KeyDown, KeyTab, KeyTab, KeySpace}, 0},
        {{KeyDown, KeyShiftTab, KeyEnter}, 0},             // from the list back to "Cancel"
        {{KeyTab, KeyTab, KeyTab, KeyDown, KeyEnter}, 2},  // round to the list
        {{'x', KeyLeft, KeyDown, KeyEnter}, 2},
    };
    for (const Case& c : cases) {
        for (int key : c.keys)
            term.Key(key);
        EXPECT_EQ(Show(), c.result) << c.keys.size() << " keys, first " << c.keys[0];
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(SameCells(screen(), background));
    }
}

TEST_F(ListBoxTest, Layout) {
    term.Key(KeyEnter);
    Show();
    const CellScreen& shown = term.screensAtWait[0];
    EXPECT_EQ(Text(shown, 3, 25, 31), "┌" + Repeat("─", 29) + "┐");
    EXPECT_EQ(Text(shown, 6, 29, 17), " Entry number 1  ");
    EXPECT_EQ(shown.At(6, 30), (Cell{'E', 7, 0}));  // the highlight
    EXPECT_EQ(Text(shown, 7, 29, 17), " Entry number 2  ");
    EXPECT_EQ(shown.At(7, 30), (Cell{'E', 0, 7}));
    EXPECT_EQ(Text(shown, 15, 29, 17), " Entry number 10 ");  // first 15 characters
    EXPECT_EQ(Text(shown, 17, 29, 17), " Entry number 12 ");
    EXPECT_EQ(Text(shown, 5, 28, 21), "┌" + Repeat("─", 17) + "┐↑ ");
    EXPECT_EQ(Text(shown, 5, 47, 1), "↑");
    EXPECT_EQ(Text(shown, 6, 47, 1), "█");
    EXPECT_EQ(Text(shown, 18, 47, 1), "↓");
    EXPECT_EQ(Text(shown, 20, 30, 6), "< OK >");
    EXPECT_EQ(Text(shown, 20, 41, 10), "< Cancel >");
    EXPECT_EQ(shown.At(20, 30), (Cell{'<', 15, 7}));
}

TEST_F(ListBoxTest, ScrollingKeepsTheHighlightInView) {
    term.Key(KeyEnd).Key(KeyEnter);
    EXPECT_EQ(Show(), 20);
    const CellScreen& shown = term.screensAtWait[1];
    EXPECT_EQ(Text(shown, 6, 29, 17), " Entry number 9  ");
    EXPECT_EQ(Text(shown, 17, 29, 17), " Entry number 20 ");
    EXPECT_EQ(shown.At(17, 30), (Cell{'E', 7, 0}));
    EXPECT_EQ(Text(shown, 17, 47, 1), "█");  // the thumb at the end of the track
}

TEST_F(ListBoxTest, Mouse) {
    struct Case {
        std::vector<std::pair<int, int>> clicks;
        int result;
    };
    const Case cases[] = {
        {{{8, 35}, {20, 32}}, 3},             // row 3, then "OK"
        {{{8, 35}, {20, 44}}, 0},             // "Cancel"
        {{{18, 47}, {18, 47}, {20, 32}}, 3},  // the down arrow twice
        {{{18, 47}, {5, 47}, {20, 32}}, 1},   // down, then up
        {{{17, 47}, {20, 32}}, 20},           // the end of the track
        {{{11, 47}, {20, 32}}, 10},           // track position 6 of 12: 1 + 5 x 19 / 11
        {{{3, 30}, {12, 60}, {20, 32}}, 1},   // the frame and outside do nothing
    };
    for (const Case& c : cases) {
        for (const auto& [row, col] : c.clicks)
            term.Click(row, col);
        EXPECT_EQ(Show(), c.result) << c.clicks[0].first << "," << c.clicks[0].second;
        EXPECT_TRUE(term.Empty());
    }
}

TEST_F(ListBoxTest, ShortAndEmptyLists) {
    term.Click(12, 35).Key(KeyEnd).Key(KeyEnter);  // a click below the last entry
    EXPECT_EQ(Show(3), 3);
    term.Key(KeyDown).Key(KeyEnter);
    EXPECT_EQ(Show(0), 0);
    term.Key(KeyEnd).Key(KeyEnter);
    EXPECT_EQ(tk.ShowListBox(entries, 99), 20);  // no more than the list holds
}

}  // namespace
}  // namespace pna
