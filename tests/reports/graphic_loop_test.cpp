// Output > Graphic Loop on the scripted terminal: the box, the pipes at their
// places with flows and arrows, the nodes at the corners, the chooser.

#include "reports/graphic_loop.hpp"

#include <string>
#include <vector>

#include "support/app_test.hpp"
#include "toolkit/cp437.hpp"

namespace pna {
namespace {

struct PipeSpec {
    int from;
    int to;
    float flow;
};

// Builds a network through AddPipes, AddLoop and SetInflows, queues the keys, then runs
// GraphicLoop on the scripted terminal. The terminal keeps a copy of the screen at each wait for a
// key, and the tests look at those copies because the drawing is gone again once GraphicLoop
// returns.
class GraphicLoopTest : public AppTest {
  protected:
    GraphicLoopTest() {
        app.net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
        // White on blue before the drawing starts. The expected texts are in colour 7 and the
        // arrows in 14, so cells merely left over in colour 15 do not pass.
        app.tk.console().Color(15, 1);
        app.tk.console().Cls();
    }

    void AddPipes(const std::vector<PipeSpec>& pipes) {
        for (const PipeSpec& spec : pipes) {
            // The pipe table is used from 1, so the count is raised first and the new count is the
            // index. Loop entries refer to pipes by this number, in the order they were added.
            Pipe& pipe = app.net.pipes[++app.net.pipeCount];
            pipe.fromNode = static_cast<int16_t>(spec.from);
            pipe.toNode = static_cast<int16_t>(spec.to);
            pipe.calculatedFlow = spec.flow;
        }
    }
    void AddLoop(const std::vector<float>& entries) {
        // Entries are pipe numbers in the order the loop is walked, negative where a pipe is
        // passed from its to-node to its from-node.
        Loop& loop = app.net.loops[++app.net.loopCount];
        for (float entry : entries)
            loop.entries[++loop.entryCount] = entry;
    }
    void SetInflows(const std::vector<float>& inflows) {
        app.net.nodeCount = static_cast<int16_t>(inflows.size());
        // The list counts from 0 and the nodes from 1: the first inflow belongs to node 1.
        for (size_t n = 0; n < inflows.size(); ++n)
            app.net.nodes[static_cast<long>(n + 1)].inflow = inflows[n];
    }

    // Chooses the first loop of the chooser, looks at the drawing, leaves it.
    const CellScreen& DrawFirstLoop() {
        // Keys must be queued before Drive runs: Enter takes the marked loop in the chooser and
        // Space leaves the drawing.
        terminal.Key(KeyEnter).Key(KeySpace);
        Drive([&] { GraphicLoop(app); });
        EXPECT_TRUE(terminal.Empty());
        // Wait 0 is the chooser and wait 1 the drawing. The reference points into the terminal's
        // own list, so it should be used before another run adds screens.
        return terminal.screensAtWait.at(1);
    }

    struct Expected {
        int row;
        int col;
        std::string text;
    };
    static void ExpectTexts(const CellScreen& s, const std::vector<Expected>& texts) {
        for (const Expected& e : texts) {
            // The width is counted in characters, not bytes, because a box glyph takes three bytes
            // in the expected text but one cell on the screen.
            EXPECT_EQ(CellText(s, e.row, e.col, static_cast<int>(Utf8Length(e.text))), e.text)
                << "at row " << e.row << ", col " << e.col;
            for (int c = e.col; c < e.col + static_cast<int>(Utf8Length(e.text)); ++c) {
                EXPECT_EQ(s.At(e.row, c).fore, 7) << "row " << e.row << ", col " << c;
                EXPECT_EQ(s.At(e.row, c).back, 1) << "row " << e.row << ", col " << c;
            }
        }
    }
    // The arrow glyph at a cell, in yellow on blue.
    static void ExpectArrow(const CellScreen& s, int row, int col, unsigned char glyph) {
        EXPECT_EQ(s.At(row, col).ch, glyph) << "row " << row << ", col " << col;
        EXPECT_EQ(s.At(row, col).fore, 14) << "row " << row << ", col " << col;
        EXPECT_EQ(s.At(row, col).back, 1) << "row " << row << ", col " << col;
    }
    static size_t Utf8Length(const std::string& text) {
        size_t length = 0;
        // Counts the bytes that do not continue a character; continuation bytes have 10 as their
        // top bits. "═" is E2 95 90, so E2 counts and the length is 1.
        for (unsigned char ch : text)
            length += (ch & 0xc0) != 0x80;
        return length;
    }
    bool MainScreenShown() {
        const CellScreen& s = app.tk.screen();
        // The menu bar on row 1 and the background dot on row 2 together show that the drawing has
        // been cleared away and the main screen put back.
        return s.RowText(1).substr(0, 10) == " Utilities" && s.At(2, 2).ch == GlyphMiddleDot;
    }
};

// The box has its sides at columns 20 and 60, which leaves columns 21 to 59, 39 cells, for the
// line between them.
const std::string DoubleLine = Repeat("═", 39);

TEST_F(GraphicLoopTest, AThreePipeLoopShowsEachPipeOnItsSideAndTheNodesAtTheCorners) {
    AddPipes({{1, 2, 2.5f}, {2, 3, -1.25f}, {1, 3, .75f}});
    // The walk goes 1 to 2 to 3 and back to 1. Pipe 3 was entered from 1 to 3, so it is passed
    // backwards and its entry is negative.
    AddLoop({1, 2, -3});
    SetInflows({4, -1.5f, -2.5f});
    const CellScreen& s = DrawFirstLoop();
    ExpectTexts(s, {
                       {2, 22, "Arrow shows direction of assumed flow"},
                       {7, 21, DoubleLine},
                       {18, 20, "█" + DoubleLine + "╝"},
                       {13, 33, "Loop Number  1 "},
                       // pipe 1 up the left side, pipe 2 along the top, pipe 3 on the right
                       {11, 8, "Pipe  1 "},
                       {12, 3, "    2.50 cfs "},
                       {5, 35, "Pipe  2 "},
                       {6, 32, "   -1.25 cfs "},
                       {11, 68, "Pipe  3 "},
                       {12, 62, "    0.75 cfs "},
                       // node 1 bottom left, node 2 top left, node 3 top right
                       {7, 20, "█"},
                       {19, 8, "Node  1 "},
                       {20, 8, " 4  cfs"},
                       {5, 8, " Node  2 "},
                       {6, 8, "-1.5  cfs"},
                       {7, 60, "█"},
                       {5, 63, "Node  3 "},
                       {6, 63, "-2.5  cfs"},
                   });
    // Rows 7 and 18 hold the corners, so the sides are the ten rows between them.
    for (int row = 8; row <= 17; ++row) {
        EXPECT_EQ(CellText(s, row, 20, 1), "║") << row;
        EXPECT_EQ(CellText(s, row, 60, 1), "║") << row;
    }
    ExpectArrow(s, 12, 16, GlyphArrowUp);
    // The calculated flow of pipe 2 is -1.25, yet its arrow points clockwise: the direction comes
    // from the sign of the loop entry, not from the flow.
    ExpectArrow(s, 6, 45, GlyphArrowRight);
    // The entry is negative: against the clockwise way down the right side.
    ExpectArrow(s, 12, 75, GlyphArrowUp);
    // Nothing at the places the layout leaves empty.
    EXPECT_EQ(Trimmed(CellText(s, 19, 30, 40)), "");
    EXPECT_EQ(Trimmed(CellText(s, 15, 8, 8)), "");
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(GraphicLoopTest, ASixPipeLoopHasItsSixthPipeAtTheBottomMiddleAndNodesCoverPipeText) {
    // A hexagon, the last pipe entered from node 1 to node 6.
    AddPipes({{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 5, 4}, {5, 6, 5}, {1, 6, -6}});
    // Five pipes follow the walk and the sixth, from 1 to 6, is passed backwards on the way home
    // to node 1.
    AddLoop({1, 2, 3, 4, 5, -6});
    SetInflows({6, -1, -1, -1, -1, -2});
    const CellScreen& s = DrawFirstLoop();
    ExpectTexts(s, {
                       {15, 8, "Pipe  1 "},
                       {16, 3, "    1.00 cfs "},
                       {8, 8, "Pipe  2 "},
                       {5, 23, "Pipe  3"},
                       {5, 45, "Pipe  4 "},
                       {11, 68, "Pipe  5 "},
                       {19, 35, "Pipe  6 "},
                       {20, 32, "   -6.00 cfs "},
                       {19, 8, "Node  1 "},
                       {12, 8, "Node  2 "},
                       {5, 8, " Node  3 "},
                       {5, 30, " Node  4 "},
                       {6, 30, "-1  cfs"},
                       {5, 63, "Node  5 "},
                       {19, 63, " Node  6 "},
                       {20, 63, "-2  cfs"},
                   });
    // Clockwise from the bottom left corner: up the left side, right along the top, down the right
    // side. Pipes 1 to 5 have positive entries and so follow this.
    ExpectArrow(s, 16, 16, GlyphArrowUp);
    ExpectArrow(s, 9, 16, GlyphArrowUp);
    ExpectArrow(s, 6, 55, GlyphArrowRight);
    ExpectArrow(s, 12, 75, GlyphArrowDown);
    // Pipe 6 runs against the clockwise way: right along the bottom.
    ExpectArrow(s, 20, 45, GlyphArrowRight);
    // Node 4's flow is written after pipe 3's line and covers its arrow.
    EXPECT_EQ(s.At(6, 34).ch, 'c');
    // The text "-1  cfs" starts at column 30, which puts its 'c' at 34. Colour 7 shows the text
    // was written last, as an arrow would have left 14.
    EXPECT_EQ(s.At(6, 34).fore, 7);
    // The six cells where this layout puts a node: two on the left corners, one halfway up the
    // left side, one in the top line and two on the right corners.
    for (const auto& [row, col] :
         std::vector<std::pair<int, int>>{{18, 20}, {12, 20}, {7, 20}, {7, 39}, {7, 60}, {18, 60}})
        EXPECT_EQ(s.At(row, col).ch, GlyphFullBlock) << row << ", " << col;
    EXPECT_EQ(s.At(12, 60).ch, GlyphDoubleVertical);  // place 6 is not drawn
    EXPECT_EQ(s.At(18, 39).ch, GlyphDoubleHorizontal);
}

TEST_F(GraphicLoopTest, LoopsOfTwoAndOfNinePipesShowOnlyTheEmptyBox) {
    AddPipes({{1, 2, 1}, {2, 1, 1}});
    AddLoop({1, 2});
    // Nine entries that repeat two pipes are enough here, as the number of entries decides whether
    // a layout is drawn.
    AddLoop({1, 2, 1, 2, 1, 2, 1, 2, 1});
    SetInflows({0, 0});
    for (int loop : {1, 2}) {
        // The chooser opens with loop 1 marked, so the second round needs one Down before Enter.
        if (loop == 2) terminal.Key(KeyDown);
        terminal.Key(KeyEnter).Key(KeySpace);
        Drive([&] { GraphicLoop(app); });
        // The latest wait is the drawing of this round; the screens of the first round may stand
        // before it in the list.
        const CellScreen& s = terminal.screensAtWait.back();
        EXPECT_EQ(CellText(s, 13, 33, 15), "Loop Number  " + std::to_string(loop) + " ");
        EXPECT_EQ(CellText(s, 7, 20, 41), "╔" + DoubleLine + "╗");
        EXPECT_EQ(CellText(s, 18, 20, 41), "╚" + DoubleLine + "╝");
        EXPECT_FALSE(ScreenShows(s, "Pipe")) << loop;
        EXPECT_FALSE(ScreenShows(s, "Node")) << loop;
        EXPECT_FALSE(ScreenShows(s, "cfs")) << loop;
        EXPECT_TRUE(MainScreenShown());
    }
}

TEST_F(GraphicLoopTest, SixteenLoopsPageTheChooserAndTheSecondPageStartsAtLoop16) {
    AddPipes({{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    for (int loop = 1; loop <= 16; ++loop)
        AddLoop({1, 2, 3});
    SetInflows({0, 0, 0});
    // Two Tabs move from the list to the Next button. On the new page Enter chooses the marked
    // loop 16 and Space leaves the drawing.
    terminal.Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // Next
    terminal.Key(KeyEnter).Key(KeySpace);
    Drive([&] { GraphicLoop(app); });
    EXPECT_TRUE(terminal.Empty());
    const int first = FirstWait("Enter Loop to Edit");
    ASSERT_EQ(first, 0);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[0], "Loop Number  15"));
    EXPECT_FALSE(ScreenShows(terminal.screensAtWait[0], "Loop Number  16"));
    // There is one wait for each key: 0 and 1 for the Tabs, 2 for the Enter on Next, so 3 is the
    // first look at the second page.
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[3], "[X] Loop Number  16"));
    const CellScreen& s = terminal.screensAtWait.back();
    EXPECT_EQ(CellText(s, 13, 33, 16), "Loop Number  16 ");
    EXPECT_EQ(CellText(s, 11, 8, 8), "Pipe  1 ");
}

TEST_F(GraphicLoopTest, NoLoopsShowNothingAndACancelledChooserDrawsNothing) {
    // No keys are queued, so with no loops GraphicLoop has to return without waiting for one.
    Drive([&] { GraphicLoop(app); });
    EXPECT_TRUE(terminal.screensAtWait.empty());

    AddPipes({{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    AddLoop({1, 2, 3});
    terminal.Key(KeyEsc);
    Drive([&] { GraphicLoop(app); });
    EXPECT_TRUE(terminal.Empty());
    // One wait, the chooser's: Esc must return without the drawing ever waiting for its own key.
    EXPECT_EQ(terminal.screensAtWait.size(), 1u);
    EXPECT_FALSE(ScreenShows(app.tk.screen(), "Arrow shows direction"));
}

}  // namespace
}  // namespace pna
