// Output > Graphic Loop on the scripted terminal: the box, the pipes at their
// places with flows and arrows, the nodes at the corners, the chooser.

#include "output/graphic_loop.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "support/app_test.hpp"
#include "toolkit/cp437.hpp"

namespace pna {
namespace {

struct PipeEnds {
    int from;
    int to;
    float flow;
};

class GraphicLoopTest : public AppTest {
  protected:
    GraphicLoopTest() {
        NewNetwork();
        app.tk.console().Color(15, 1);
        app.tk.console().Cls();
    }

    void NewNetwork() {
        app.net = Network{};
        app.net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    }

    void AddPipes(const std::vector<PipeEnds>& pipes) {
        for (const PipeEnds& ends : pipes) {
            Pipe& pipe = app.net.pipes[++app.net.pipeCount];
            pipe.fromNode = static_cast<int16_t>(ends.from);
            pipe.toNode = static_cast<int16_t>(ends.to);
            pipe.calculatedFlow = ends.flow;
        }
    }
    void AddLoop(const std::vector<float>& entries) {
        Loop& loop = app.net.loops[++app.net.loopCount];
        for (float entry : entries)
            loop.entries[++loop.entryCount] = entry;
    }
    void SetInflows(const std::vector<float>& inflows) {
        app.net.nodeCount = static_cast<int16_t>(inflows.size());
        for (size_t n = 0; n < inflows.size(); ++n)
            app.net.nodes[static_cast<long>(n + 1)].inflow = inflows[n];
    }

    // Chooses the first loop of the chooser, looks at the drawing, leaves it.
    const CellScreen& DrawFirstLoop() {
        terminal.Key(KeyEnter).Key(KeySpace);
        Drive([&] { GraphicLoop(app); });
        EXPECT_TRUE(terminal.Empty());
        return terminal.screensAtWait.at(1);
    }

    struct Expected {
        int row;
        int col;
        std::string text;
    };
    static void ExpectTexts(const CellScreen& s, const std::vector<Expected>& texts) {
        for (const Expected& e : texts) {
            EXPECT_EQ(CellText(s, e.row, e.col, static_cast<int>(Utf8Length(e.text))), e.text)
                << "at row " << e.row << ", col " << e.col;
            for (int c = e.col; c < e.col + static_cast<int>(Utf8Length(e.text)); ++c) {
                EXPECT_EQ(s.At(e.row, c).fore, 7) << "row " << e.row << ", col " << c;
                EXPECT_EQ(s.At(e.row, c).back, 1) << "row " << e.row << ", col " << c;
            }
        }
    }
    struct Arrow {
        int row;
        int col;
        unsigned char glyph;
    };
    // The arrow glyph at a cell, in yellow on blue.
    static void ExpectArrow(const CellScreen& s, int row, int col, unsigned char glyph) {
        EXPECT_EQ(s.At(row, col).ch, glyph) << "row " << row << ", col " << col;
        EXPECT_EQ(s.At(row, col).fore, 14) << "row " << row << ", col " << col;
        EXPECT_EQ(s.At(row, col).back, 1) << "row " << row << ", col " << col;
    }
    static size_t Utf8Length(const std::string& text) {
        size_t length = 0;
        for (unsigned char ch : text)
            length += (ch & 0xc0) != 0x80;
        return length;
    }
    bool MainScreenShown() {
        const CellScreen& s = app.tk.screen();
        return s.RowText(1).substr(0, 10) == " Utilities" && s.At(2, 2).ch == GlyphMiddleDot;
    }
};

const std::string kDoubleLine = Repeat("═", 39);

TEST_F(GraphicLoopTest, AThreePipeLoopShowsEachPipeOnItsSideAndTheNodesAtTheCorners) {
    AddPipes({{1, 2, 2.5f}, {2, 3, -1.25f}, {1, 3, .75f}});
    AddLoop({1, 2, -3});
    SetInflows({4, -1.5f, -2.5f});
    const CellScreen& s = DrawFirstLoop();
    ExpectTexts(s, {
                       {2, 22, "Arrow shows direction of assumed flow"},
                       {7, 21, kDoubleLine},
                       {18, 20, "█" + kDoubleLine + "╝"},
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
    for (int row = 8; row <= 17; ++row) {
        EXPECT_EQ(CellText(s, row, 20, 1), "║") << row;
        EXPECT_EQ(CellText(s, row, 60, 1), "║") << row;
    }
    ExpectArrow(s, 12, 16, GlyphArrowUp);
    ExpectArrow(s, 6, 45, GlyphArrowRight);
    // The entry is negative: against the clockwise way down the right side.
    ExpectArrow(s, 12, 75, GlyphArrowUp);
    // Nothing at the places the layout leaves empty.
    EXPECT_EQ(Trimmed(CellText(s, 19, 30, 40)), "");
    EXPECT_EQ(Trimmed(CellText(s, 15, 8, 8)), "");
    EXPECT_TRUE(MainScreenShown());
}

// A flow that two decimals show as zero shows four significant digits, its
// arrow after them: never "-0.00" for a flow that is not nothing.
TEST_F(GraphicLoopTest, AFlowTooSmallForTwoDecimalsShowsFourSignificantDigits) {
    AddPipes({{1, 2, -0.000155f}, {2, 3, 0.004f}, {1, 3, 0}});
    AddLoop({1, 2, -3});
    SetInflows({1, 0, -1});
    const CellScreen& s = DrawFirstLoop();
    ExpectTexts(s, {
                       {12, 3, " -1.550E-04 cfs "},
                       {6, 32, "  4.000E-03 cfs "},
                       {12, 62, "    0.00 cfs "},
                   });
    ExpectArrow(s, 12, 19, GlyphArrowUp);
    ExpectArrow(s, 6, 48, GlyphArrowRight);
    ExpectArrow(s, 12, 75, GlyphArrowUp);
}

TEST_F(GraphicLoopTest, ASixPipeLoopHasItsSixthPipeAtTheBottomMiddleAndNodesCoverPipeText) {
    // A hexagon, the last pipe entered from node 1 to node 6.
    AddPipes({{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 5, 4}, {5, 6, 5}, {1, 6, -6}});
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
    ExpectArrow(s, 16, 16, GlyphArrowUp);
    ExpectArrow(s, 9, 16, GlyphArrowUp);
    ExpectArrow(s, 6, 55, GlyphArrowRight);
    ExpectArrow(s, 12, 75, GlyphArrowDown);
    // Pipe 6 runs against the clockwise way: right along the bottom.
    ExpectArrow(s, 20, 45, GlyphArrowRight);
    // Node 4's flow is written after pipe 3's line and covers its arrow.
    EXPECT_EQ(s.At(6, 34).ch, 'c');
    EXPECT_EQ(s.At(6, 34).fore, 7);
    for (const auto& [row, col] :
         std::vector<std::pair<int, int>>{{18, 20}, {12, 20}, {7, 20}, {7, 39}, {7, 60}, {18, 60}})
        EXPECT_EQ(s.At(row, col).ch, GlyphFullBlock) << row << ", " << col;
    EXPECT_EQ(s.At(12, 60).ch, GlyphDoubleVertical);  // place 6 is not drawn
    EXPECT_EQ(s.At(18, 39).ch, GlyphDoubleHorizontal);
}

TEST_F(GraphicLoopTest, LoopsOfFourFiveSevenAndEightPipesPutEveryPipeAndNodeAtItsPlace) {
    // A ring of pipes: the loop's k-th entry runs from ring[k] to ring[k + 1]
    // (the last back to ring[0]), a negative entry on a pipe entered the other way.
    struct RingCase {
        std::vector<float> entries;
        std::vector<int> ring;
        std::vector<Expected> labels;  // every pipe's and node's
        std::vector<Arrow> arrows;     // those no node text covers
    };

    // Pipe and node numbers differ from their places and from k, and the entries
    // mix signs, so a place, a start or end node or an arrow taken wrongly shows.
    const RingCase cases[] = {
        {{2, -4, 1, -3},
         {3, 1, 4, 2},
         {{11, 8, "Pipe  2 "},
          {5, 35, "Pipe  4 "},
          {11, 68, "Pipe  1 "},
          {19, 35, "Pipe  3 "},
          {19, 8, "Node  3 "},
          {5, 8, " Node  1 "},
          {5, 63, "Node  4 "},
          {19, 63, " Node  2 "}},
         {{12, 16, GlyphArrowUp},
          {6, 45, GlyphArrowLeft},
          {12, 75, GlyphArrowDown},
          {20, 45, GlyphArrowRight}}},
        {{-3, 5, 1, -2, 4},
         {2, 5, 1, 4, 3},
         {{15, 8, "Pipe  3 "},
          {8, 8, "Pipe  5 "},
          {5, 35, "Pipe  1 "},
          {11, 68, "Pipe  2 "},
          {19, 35, "Pipe  4 "},
          {19, 8, "Node  2 "},
          {12, 8, "Node  5 "},
          {5, 8, " Node  1 "},
          {5, 63, "Node  4 "},
          {19, 63, " Node  3 "}},
         {{16, 16, GlyphArrowDown},
          {9, 16, GlyphArrowUp},
          {6, 45, GlyphArrowRight},
          {12, 75, GlyphArrowUp},
          {20, 45, GlyphArrowLeft}}},
        {{4, -7, -1, 6, 2, -5, 3},
         {6, 2, 7, 1, 5, 3, 4},
         {{15, 8, "Pipe  4 "},
          {8, 8, "Pipe  7 "},
          {5, 23, "Pipe  1 "},
          {5, 45, "Pipe  6 "},
          {8, 68, "Pipe  2 "},
          {15, 68, "Pipe  5 "},
          {19, 35, "Pipe  3 "},
          {19, 8, "Node  6 "},
          {12, 8, "Node  2 "},
          {5, 8, " Node  7 "},
          {5, 30, " Node  1 "},
          {5, 63, "Node  5 "},
          {12, 63, "Node  3 "},
          {19, 63, " Node  4 "}},
         // The third pipe's arrow, at row 6, column 34, is under the flow of node 1.
         {{16, 16, GlyphArrowUp},
          {9, 16, GlyphArrowDown},
          {6, 55, GlyphArrowRight},
          {9, 75, GlyphArrowDown},
          {16, 75, GlyphArrowUp},
          {20, 45, GlyphArrowLeft}}},
        {{-2, 5, 8, -6, 1, -4, -7, 3},
         {4, 8, 1, 6, 3, 7, 2, 5},
         {{15, 8, "Pipe  2 "},
          {8, 8, "Pipe  5 "},
          {5, 23, "Pipe  8 "},
          {5, 45, "Pipe  6 "},
          {8, 68, "Pipe  1 "},
          {15, 68, "Pipe  4 "},
          {19, 45, "Pipe  7 "},
          // The eighth pipe's number is under the label of node 5.
          {19, 25, "Pipe  Node  5 "},
          {19, 8, "Node  4 "},
          {12, 8, "Node  8 "},
          {5, 8, " Node  1 "},
          {5, 30, " Node  6 "},
          {5, 63, "Node  3 "},
          {12, 63, "Node  7 "},
          {19, 63, " Node  2 "}},
         // The third and eighth pipes' arrows are under the flows of nodes 6 and 5.
         {{16, 16, GlyphArrowDown},
          {9, 16, GlyphArrowUp},
          {6, 55, GlyphArrowLeft},
          {9, 75, GlyphArrowDown},
          {16, 75, GlyphArrowUp},
          {20, 55, GlyphArrowRight}}},
    };

    for (const RingCase& ring : cases) {
        const size_t count = ring.entries.size();
        SCOPED_TRACE(std::to_string(count) + " pipes");
        NewNetwork();
        // Every flow negative: the arrows follow the entries' signs alone.
        std::vector<PipeEnds> pipes(count);
        for (size_t k = 0; k < count; ++k) {
            const int start = ring.ring[k];
            const int end = ring.ring[(k + 1) % count];
            const float entry = ring.entries[k];
            pipes[static_cast<size_t>(std::abs(entry)) - 1] =
                entry > 0 ? PipeEnds{start, end, -1.5f} : PipeEnds{end, start, -1.5f};
        }
        AddPipes(pipes);
        AddLoop(ring.entries);
        SetInflows(std::vector<float>(count, 0));
        terminal.screensAtWait.clear();
        const CellScreen& s = DrawFirstLoop();
        ExpectTexts(s, ring.labels);
        for (const Arrow& arrow : ring.arrows)
            ExpectArrow(s, arrow.row, arrow.col, arrow.glyph);
    }
}

TEST_F(GraphicLoopTest, LoopsOfTwoAndOfNinePipesShowOnlyTheEmptyBox) {
    AddPipes({{1, 2, 1}, {2, 1, 1}});
    AddLoop({1, 2});
    AddLoop({1, 2, 1, 2, 1, 2, 1, 2, 1});
    SetInflows({0, 0});
    for (int loop : {1, 2}) {
        if (loop == 2) terminal.Key(KeyDown);
        terminal.Key(KeyEnter).Key(KeySpace);
        Drive([&] { GraphicLoop(app); });
        const CellScreen& s = terminal.screensAtWait.back();
        EXPECT_EQ(CellText(s, 13, 33, 15), "Loop Number  " + std::to_string(loop) + " ");
        EXPECT_EQ(CellText(s, 7, 20, 41), "╔" + kDoubleLine + "╗");
        EXPECT_EQ(CellText(s, 18, 20, 41), "╚" + kDoubleLine + "╝");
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
    terminal.Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // Next
    terminal.Key(KeyEnter).Key(KeySpace);
    Drive([&] { GraphicLoop(app); });
    EXPECT_TRUE(terminal.Empty());
    const int first = FirstWait("Enter Loop to Edit");
    ASSERT_EQ(first, 0);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[0], "Loop Number  15"));
    EXPECT_FALSE(ScreenShows(terminal.screensAtWait[0], "Loop Number  16"));
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[3], "[X] Loop Number  16"));
    const CellScreen& s = terminal.screensAtWait.back();
    EXPECT_EQ(CellText(s, 13, 33, 16), "Loop Number  16 ");
    EXPECT_EQ(CellText(s, 11, 8, 8), "Pipe  1 ");
}

TEST_F(GraphicLoopTest, NoLoopsShowNothingAndACancelledChooserDrawsNothing) {
    Drive([&] { GraphicLoop(app); });
    EXPECT_TRUE(terminal.screensAtWait.empty());

    AddPipes({{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    AddLoop({1, 2, 3});
    terminal.Key(KeyEsc);
    Drive([&] { GraphicLoop(app); });
    EXPECT_TRUE(terminal.Empty());
    EXPECT_EQ(terminal.screensAtWait.size(), 1u);
    EXPECT_FALSE(ScreenShows(app.tk.screen(), "Arrow shows direction"));
}

}  // namespace
}  // namespace pna
