// The network plot on a recording graphics screen and on the real frame: the
// window, the labels and their cells, the grade crossings and their labels.

#include "graphics/network_plot_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/frame_graphics.hpp"
#include "graphics/grade_contours.hpp"
#include "graphics/plot_networks.hpp"
#include "graphics/recording_graphics_screen.hpp"
#include "graphics/world_mapping.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

// The plot gives these colours to nodes and pipes that break no design limit, labels included.
// They differ from the grades' 8 and 9 and from the warning colour 12, so a recorded colour is
// enough to tell what was drawn.
constexpr int kNodeColor = 5;
constexpr int kPipeColor = 10;

// Grades alternate between the two colours, so both have to count. GradeLabels and GradeLines rely
// on this test to pick the contours out of everything else on the screen.
bool IsGradeColor(int color) {
    return color == 8 || color == 9;
}

std::vector<RecordedText> GradeLabels(const RecordingGraphicsScreen& screen) {
    std::vector<RecordedText> found;
    for (const RecordedText& text : screen.texts) {
        if (IsGradeColor(text.color)) found.push_back(text);
    }
    return found;
}

std::vector<RecordedLine> GradeLines(const RecordingGraphicsScreen& screen) {
    std::vector<RecordedLine> found;
    for (const RecordedLine& line : screen.lines) {
        if (IsGradeColor(line.color)) found.push_back(line);
    }
    return found;
}

// The grade label of a level, if one was written.
const RecordedText* LabelOf(const std::vector<RecordedText>& labels, int level) {
    char text[8];
    // The width of three pads short levels: 95 is looked up as " 95" and 105 as "105". The
    // comparison below is exact, so the padding has to match what the plot writes.
    std::snprintf(text, sizeof text, "%3d", level);
    for (const RecordedText& label : labels) {
        // The pointer leads into the caller's vector, so the callers keep that vector in a
        // variable for as long as they use the result.
        if (label.text == text) return &label;
    }
    return nullptr;
}

RecordingGraphicsScreen Drawn(const Network& net) {
    RecordingGraphicsScreen screen;
    // EXPECT notes a failed plot and carries on; ASSERT would not compile here, because it needs a
    // function that returns void.
    EXPECT_TRUE(DrawNetworkPlot(net, screen));
    return screen;
}

TEST(NetworkPlot, TheSquareFillsTheWindowWithATenthAroundAndLabelsItsFarCornerAtRow5Column74) {
    const RecordingGraphicsScreen screen = Drawn(Square(0, 0, 0, 0));
    // The whole list is compared, so a repeated, missing or reordered call fails. Colour changes
    // are not in it, as the recording screen keeps them apart from its calls.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"EnterGraphicsMode", "SetBackground 3",
                                                      "SetTextGrid 80 43", "SetWorldWindow"}));
    // The square spans 0 to 100 both ways. A tenth of that, 10, is added on each side, which gives
    // -10 to 110.
    EXPECT_EQ(screen.window.left, -10);
    EXPECT_EQ(screen.window.bottom, -10);
    EXPECT_EQ(screen.window.right, 110);
    EXPECT_EQ(screen.window.top, 110);
    // The order counts: both titles, then the nodes, then the pipes. Columns follow from the
    // window: x = 100 is 110/120 of the way across, 73.3 of 80 columns, and lands in column 74.
    // Rows count downwards, so y = 100 is row 5 and y = 0 is row 41.
    const std::vector<RecordedText> expected = {
        {1, 20, 1, "Graphics Representation of Network"},
        {2, 20, 1, "Lines represent Hydraulic Grade in Feet"},
        {41, 8, kNodeColor, "N1"},
        {41, 74, kNodeColor, "N2"},
        {5, 74, kNodeColor, "N3"},
        {5, 8, kNodeColor, "N4"},
        {41, 41, kPipeColor, "P1"},  // the midpoints of the sides
        {23, 74, kPipeColor, "P2"},
        {5, 41, kPipeColor, "P3"},
        {23, 8, kPipeColor, "P4"},
    };
    EXPECT_EQ(screen.texts, expected);
    ASSERT_EQ(screen.circles.size(), 4u);
    for (const RecordedCircle& circle : screen.circles) {
        EXPECT_EQ(circle.radius, 2.f);  // a fifth of the margin
        EXPECT_EQ(circle.color, kNodeColor);
    }
    // Circles are recorded in node order from index 0 while nodes count from 1, so index 2 is node
    // 3 at the far corner. In the same way lines[1] below is pipe 2, the right side.
    EXPECT_EQ(screen.circles[2].x, 100);
    EXPECT_EQ(screen.circles[2].y, 100);
    ASSERT_EQ(screen.lines.size(), 4u);  // every head 0: no grade crosses a pipe
    EXPECT_EQ(screen.lines[1].x1, 100);
    EXPECT_EQ(screen.lines[1].y1, 0);
    EXPECT_EQ(screen.lines[1].x2, 100);
    EXPECT_EQ(screen.lines[1].y2, 100);
    EXPECT_EQ(screen.lines[1].color, kPipeColor);
}

TEST(NetworkPlot, NodesAndPipesOutsideTheDesignLimitsAreDrawnInLightRed) {
    constexpr int kWarningColor = 12;
    Network net = Square(0, 0, 0, 0);
    net.units.UnitSystem = "English";
    net.nodes[3].pressureHead = 5;  // the others at 0
    for (int p = 1; p <= 4; ++p)
        net.pipes[p].diameter = 12;
    net.pipes[2].calculatedFlow = 10;  // 12.7 ft/s, the others at rest
    const RecordingGraphicsScreen plain = Drawn(net);
    // Both numbers act as upper bounds: node 3's pressure head of 5 is over the 4, and pipe 2's
    // 12.7 ft/s is over the 5. Everything at 0 stays within them, and the empty first entry flags
    // nothing.
    net.limits = {{}, 4.0f, 5.0f};
    const RecordingGraphicsScreen limited = Drawn(net);
    ASSERT_EQ(limited.circles.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(plain.circles[n].color, kNodeColor) << n;
        EXPECT_EQ(limited.circles[n].color, n == 2 ? kWarningColor : kNodeColor) << n;
    }
    // The total heads are still 0 everywhere, so no grade line is mixed in and each index is one
    // pipe.
    ASSERT_EQ(limited.lines.size(), 4u);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(plain.lines[p].color, kPipeColor) << p;
        EXPECT_EQ(limited.lines[p].color, p == 1 ? kWarningColor : kPipeColor) << p;
    }
    // The labels take the warning colour along with their circle and line, so a single node and a
    // single pipe give two texts.
    EXPECT_EQ(limited.TextsIn(kWarningColor).size(), 2u);  // N3 and P2
}

TEST(NetworkPlot, OnTheFrameTheSquareIsCyanWithItsPipesAndItsLabels) {
    FrameGraphics graphics;
    ASSERT_TRUE(DrawNetworkPlot(Square(0, 0, 0, 0), graphics));
    const std::vector<TextLabel>& labels = graphics.labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), TextLabel{5, 74, kNodeColor, "N3"}),
              labels.end());
    const Frame& frame = graphics.frame();
    // A pixel in the corner margin, clear of lines and labels, shows the background colour.
    EXPECT_EQ(frame.At(2, 2), 3);
    // This has to be the window the plot chooses for the square, as checked above; with another
    // one the sampled points would miss the pipes.
    const WorldMapping mapping({-10, -10, 110, 110});
    // A quarter along the bottom pipe and up the right one, away from labels.
    for (const auto& [x, y] : {std::pair{25.f, 0.f}, std::pair{100.f, 75.f}}) {
        // The mapping gives fractional pixels, so they are rounded to the nearest one before the
        // frame is read.
        const PixelPoint at = mapping.ToPixel(x, y);
        EXPECT_EQ(
            frame.At(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))),
            kPipeColor)
            << x << ", " << y;
    }
}

TEST(NetworkPlot, NodesAndPipesAreLabelledByTheirTemplatesAndGradesByThreeDigits) {
    const RecordingGraphicsScreen screen = Drawn(Ladder());
    const std::vector<RecordedText> nodes = screen.TextsIn(kNodeColor);
    const std::vector<RecordedText> pipes = screen.TextsIn(kPipeColor);
    ASSERT_EQ(nodes.size(), 12u);
    ASSERT_EQ(pipes.size(), 16u);
    // Node 7 is the first of the upper row, at (0, 100), and node 12 the last, at (100, 100). They
    // therefore share their cells with the square's corners N4 and N3.
    EXPECT_EQ(nodes[6], (RecordedText{5, 8, kNodeColor, "N7"}));
    EXPECT_EQ(nodes[11], (RecordedText{5, 74, kNodeColor, "N12"}));
    EXPECT_EQ(pipes[2], (RecordedText{41, 41, kPipeColor, "P3"}));
    EXPECT_EQ(pipes[11].text, "P12");
    // Level 95 crosses the middle loop at x = 50, from the bottom to the top.
    const std::vector<RecordedText> grades = GradeLabels(screen);
    // Heads rise by 2 every 20 units, so 95 lies halfway between node 3 (94 at x = 40) and node 4
    // (96 at x = 60). The line runs from y = 0 to y = 100 and its label sits at the middle, (50,
    // 50), which is row 23, column 41.
    const RecordedText* label = LabelOf(grades, 95);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, " 95");
    EXPECT_EQ(label->row, 23);
    EXPECT_EQ(label->column, 41);
}

TEST(GradeContours, AGradeCrossesAPipeAtEachWholeLevelStrictlyBetweenItsEndHeads) {
    struct Case {
        float low;
        float high;
        std::vector<float> crossingsX;  // the vertical lines across the square
    };
    // Positions come from linear interpolation along a side of 100. From 92.4 to 95.6 the head
    // rises 3.2, so level 93 is at 0.6 / 3.2 of the way, x = 18.75, and level 95 at 2.6 / 3.2, x =
    // 81.25.
    const Case cases[] = {
        {92.4f, 95.6f, {18.75f, 50, 81.25f}},  // levels 93, 94 and 95
        {93, 95, {50}},                        // 93 and 95 are the ends' heads: only 94
        {94, 94, {}},
    };
    for (const Case& c : cases) {
        // Low heads on the left corners and high ones on the right make only the bottom and top
        // pipes cross a level, so each line is vertical and runs from y = 0 to y = 100.
        const RecordingGraphicsScreen screen = Drawn(Square(c.low, c.high, c.high, c.low));
        const std::vector<RecordedLine> lines = GradeLines(screen);
        ASSERT_EQ(lines.size(), c.crossingsX.size()) << c.low << " to " << c.high;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].x1, c.crossingsX[i], 1e-3) << c.low;
            EXPECT_NEAR(lines[i].x2, c.crossingsX[i], 1e-3) << c.low;
            EXPECT_EQ(lines[i].y1, 0);
            EXPECT_EQ(lines[i].y2, 100);
            EXPECT_EQ(lines[i].color, i % 2 == 0 ? 8 : 9);  // alternating from 8
        }
    }
}

TEST(GradeContours, AThirdCrossingOfALoopIsJoinedToTheFirstAgain) {
    // Corners above and below level 95 in turn: it crosses all four pipes.
    const Network net = Plan({{0, 0, 96}, {100, 0, 94}, {50, 100, 96}, {50, 50, 94}},
                             {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, {{1, 2, 3, 4}});
    const std::vector<RecordedLine> lines = GradeLines(Drawn(net));
    // Crossings on pipes 1, 2, 3 and 4: joined 1-2, 1-3, 1-4.
    ASSERT_EQ(lines.size(), 3u);
    // The heads are 1 above or below 95, so each crossing is at its pipe's midpoint. Pipe 1 gives
    // (50, 0), the shared start of all three lines; pipes 2, 3 and 4 give the ends (75, 50), (50,
    // 75) and (25, 25).
    for (const RecordedLine& line : lines) {
        EXPECT_EQ(line.x1, 50);
        EXPECT_EQ(line.y1, 0);
    }
    EXPECT_EQ(lines[0].x2, 75);
    EXPECT_EQ(lines[0].y2, 50);
    EXPECT_EQ(lines[1].x2, 50);
    EXPECT_EQ(lines[1].y2, 75);
    EXPECT_EQ(lines[2].x2, 25);
    EXPECT_EQ(lines[2].y2, 25);
}

TEST(GradeContours, ALabelKeepsTwoRowsOrFourColumnsFromEveryEarlierOneAndItsLineIsDrawnAnyway) {
    // Vertical grades every 5 units: levels 91-109 in columns 11, 14, 18, 21, 24, 28, ...
    const RecordingGraphicsScreen across = Drawn(Square(90, 110, 110, 90));
    // All the levels 91 to 109 get their line, including those whose label is refused below.
    EXPECT_EQ(GradeLines(across).size(), 19u);
    const std::vector<RecordedText> columns = GradeLabels(across);
    ASSERT_NE(LabelOf(columns, 91), nullptr);
    EXPECT_EQ(LabelOf(columns, 91)->column, 11);
    EXPECT_EQ(LabelOf(columns, 92), nullptr);  // three columns after 91
    ASSERT_NE(LabelOf(columns, 93), nullptr);
    EXPECT_EQ(LabelOf(columns, 93)->column, 18);
    EXPECT_EQ(LabelOf(columns, 94), nullptr);
    // Level 95 is in column 24, only three from the refused 94 in column 21 but six from 93. It is
    // written because a refused label takes up no room.
    ASSERT_NE(LabelOf(columns, 95), nullptr);
    ASSERT_NE(LabelOf(columns, 96), nullptr);  // four columns after 95
    EXPECT_EQ(LabelOf(columns, 96)->column - LabelOf(columns, 95)->column, 4);

    // Horizontal grades every 2.5 units: one row apart at first.
    const RecordingGraphicsScreen up = Drawn(Square(90, 90, 130, 130));
    EXPECT_EQ(GradeLines(up).size(), 39u);
    const std::vector<RecordedText> rows = GradeLabels(up);
    ASSERT_NE(LabelOf(rows, 91), nullptr);
    EXPECT_EQ(LabelOf(rows, 91)->row, 40);
    EXPECT_EQ(LabelOf(rows, 92), nullptr);  // row 39
    ASSERT_NE(LabelOf(rows, 93), nullptr);
    EXPECT_EQ(LabelOf(rows, 93)->row, 38);
    // Each pair of written labels is checked once. They may share a column, or be one row apart,
    // but not be close in both directions.
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(std::abs(rows[i].row - rows[j].row) < 2 &&
                         std::abs(rows[i].column - rows[j].column) < 4);
    }
}

TEST(GradeContours, TheLabelListTakesNoCrowdedCellAndNoneBeyondThe500th) {
    GradeLabelList crowd;
    EXPECT_TRUE(crowd.Place({10, 10}));
    // One row and three columns away is too close on both counts, and the next cell shows the same
    // on the other side. Two rows, as in {12, 10}, or four columns, as in {11, 14}, are enough
    // alone.
    EXPECT_FALSE(crowd.Place({11, 13}));
    EXPECT_FALSE(crowd.Place({9, 7}));
    EXPECT_TRUE(crowd.Place({12, 10}));
    EXPECT_TRUE(crowd.Place({11, 14}));

    GradeLabelList full;
    for (int i = 0; i < 500; ++i)
        EXPECT_TRUE(full.Place({2 * i, 1}));
    // Row 2000 is far from the last label in row 998, so only the count of 500 can refuse this
    // one.
    EXPECT_FALSE(full.Place({2000, 1}));
}

TEST(NetworkPlot, APlanWithNoWidthOrNoHeightDrawsNothing) {
    // The third plan spans 50 by 50 and is still refused, for want of pipes. The refusal has to
    // come before the first call, or the screen would be left in graphics mode with nothing on it.
    const Network cases[] = {
        Plan({{0, 0, 1}, {0, 50, 2}, {0, 100, 3}}, {{1, 2}, {2, 3}}, {}),  // one vertical line
        Plan({{0, 7, 1}, {50, 7, 2}}, {{1, 2}}, {}),                       // one horizontal line
        Plan({{0, 0, 1}, {50, 50, 2}}, {}, {}),                            // no pipes
    };
    for (const Network& net : cases) {
        RecordingGraphicsScreen screen;
        EXPECT_FALSE(DrawNetworkPlot(net, screen));
        EXPECT_TRUE(screen.calls.empty());
        EXPECT_TRUE(screen.lines.empty());
        EXPECT_TRUE(screen.texts.empty());
    }
}

TEST(NetworkPlot, APlanFarFromTheOriginGivesTheSamePictureAsAtTheOrigin) {
    FrameGraphics atOrigin;
    FrameGraphics far;
    ASSERT_TRUE(DrawNetworkPlot(Ladder(), atOrigin));
    ASSERT_TRUE(DrawNetworkPlot(Ladder(5000, 5000), far));
    EXPECT_EQ(far.labels(), atOrigin.labels());
    EXPECT_TRUE(far.frame() == atOrigin.frame());
    // A surveyed plan beyond a million still has a box of its own.
    FrameGraphics surveyed;
    // The ladder's screen is used again. The comparison below holds only if a new plot replaces
    // the labels of the one before.
    ASSERT_TRUE(DrawNetworkPlot(Square(0, 0, 0, 0), atOrigin));
    Network square = Square(0, 0, 0, 0);
    for (int n = 1; n <= 4; ++n) {
        square.nodes[n].x += 2000000;
        square.nodes[n].y += 5000000;
    }
    ASSERT_TRUE(DrawNetworkPlot(square, surveyed));
    EXPECT_EQ(surveyed.labels(), atOrigin.labels());
}

TEST(NetworkPlot, AHeadBeyondTheGradeLevelsRangeFailsAsAnOverflow) {
    RecordingGraphicsScreen screen;
    // The other three heads stay at 100, so node 2's 40000 alone causes the failure. It is
    // reported as an error code, unlike a plan without extent, which returns false.
    EXPECT_EQ(CodeOf([&] { DrawNetworkPlot(Square(100, 40000, 100, 100), screen); }), Overflow);
}

}  // namespace
}  // namespace pna
