/*
 * Tests how world coordinates map to pixels, how lines, circles and text land on a frame, and how
 * the 8x8 font is shaped. A drawing test draws in a chosen colour, gathers that colour's pixels
 * with PixelsOf and compares them as a set or through helpers such as ExtremesOf. Text is checked
 * both as stored labels and as pixels, with CellPixels and GlyphPicture bringing a cell and a font
 * glyph to the same form. Graphics from PixelGraphics take pixel numbers as coordinates, y growing
 * downwards; once a world window is set, y grows upwards.
 */
#include "graphics/frame_graphics.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "graphics/font_8x8.hpp"
#include "graphics/world_mapping.hpp"
#include "support/code_of.hpp"
#include "test_pictures.hpp"

namespace pna {
namespace {

TEST(WorldMapping, WindowCornersAreTheFrameCorners) {
    // X and Y scaled independently: 120 units wide, 12 high.
    const WorldMapping mapping(WorldWindow{-10, -1, 110, 11});
    struct Case {
        double x, y, px, py;
    };
    // World y grows upwards and pixel y downwards, so the top edge, 11, lands on pixel row 0. For
    // the middle point, (50 + 10) / 120 * 639 = 319.5 and (11 - 5) / 12 * 349 = 174.5; the mapping
    // keeps the fraction and leaves rounding to its caller.
    const Case cases[] = {
        {-10, 11, 0, 0},     {110, 11, 639, 0},     {-10, -1, 0, 349},
        {110, -1, 639, 349}, {50, 5, 319.5, 174.5},
    };
    for (const Case& c : cases) {
        const PixelPoint p = mapping.ToPixel(c.x, c.y);
        EXPECT_DOUBLE_EQ(p.x, c.px) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(p.y, c.py) << c.x << "," << c.y;
    }
}

TEST(WorldMapping, AWindowWithoutExtentFailsWithCode5) {
    // No width here and no height in the next; either one alone must be refused, since the scale
    // divides by the extent.
    EXPECT_EQ(CodeOf([] { WorldMapping(WorldWindow{5, 0, 5, 1}); }), IllegalFunctionCall);
    EXPECT_EQ(CodeOf([] { WorldMapping(WorldWindow{0, 2, 1, 2}); }), IllegalFunctionCall);
}

// Both ends are included, so Row(20, 10, 30) holds 21 pixels; x1 must not exceed x2, or the set is
// empty.
PixelSet Row(int y, int x1, int x2) {
    PixelSet pixels;
    for (int x = x1; x <= x2; ++x)
        pixels.insert({x, y});
    return pixels;
}

TEST(FrameGraphics, LinesSetExactlyTheirPixels) {
    PixelSet diagonal;
    for (int i = 0; i <= 5; ++i)
        diagonal.insert({10 + i, 20 - i});
    PixelSet vertical;
    for (int y = 7; y <= 12; ++y)
        vertical.insert({3, y});
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        PixelSet pixels;
    };
    // The end at 6e20 is far outside the range of an int, so the line has to be clipped before its
    // coordinates become integers. In the last case both ends lie above the frame, and nothing may
    // be drawn.
    const Case cases[] = {
        {"horizontal", 10, 20, 30, 20, Row(20, 10, 30)},
        {"horizontal, drawn right to left", 30, 20, 10, 20, Row(20, 10, 30)},
        {"vertical", 3, 12, 3, 7, vertical},
        {"diagonal", 10, 20, 15, 15, diagonal},
        {"one point", 4, 4, 4, 4, {{4, 4}}},
        {"clipped at both sides", -5000, 100, 5000, 100, Row(100, 0, 639)},
        {"far off, clipped at the bottom right corner", 600, 340, 6e20f, 340, Row(340, 600, 639)},
        {"wholly outside", -10, -10, 700, -1, {}},
    };
    for (const Case& c : cases) {
        FrameGraphics graphics = PixelGraphics();
        graphics.Line(c.x1, c.y1, c.x2, c.y2, 12);
        // Sets are compared whole, so a pixel too many fails just as a missing one does. Without
        // text the full picture and the one of shapes alone must agree.
        EXPECT_EQ(PixelsOf(graphics.frame(), 12), c.pixels) << c.what;
        EXPECT_EQ(PixelsOf(graphics.shapes(), 12), c.pixels) << c.what;
    }
}

// The distance from a point to the segment between two others.
double DistanceToSegment(double x, double y, PixelPoint a, PixelPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Projects the point onto the line and clamps to the ends. From (0,0) to (10,0), the point
    // (13,4) gives t = 1.3, clamped to 1, and so the distance 5 to the end b. The two ends must
    // differ, because the squared length is the divisor.
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

TEST(FrameGraphics, ClippedLinesKeepToTheirSegment) {
    // The fixed seed repeats the same segments on each run of a build, so the index in a failure
    // message leads back to its segment.
    std::mt19937 random(7);
    // The range reaches well past the frame on all sides, so that many segments need clipping at
    // one end or both.
    std::uniform_int_distribution<int> coordinate(-3000, 3000);
    for (int i = 0; i < 200; ++i) {
        const PixelPoint a{double(coordinate(random)), double(coordinate(random))};
        const PixelPoint b{double(coordinate(random)), double(coordinate(random))};
        FrameGraphics graphics = PixelGraphics();
        graphics.Line(a.x, a.y, b.x, b.y, 1);
        const PixelSet pixels = PixelsOf(graphics.frame(), 1);
        for (const auto& [x, y] : pixels)
            ASSERT_LE(DistanceToSegment(x, y, a, b), 1.0) << i << ": " << x << "," << y;
        // A segment passing near the frame's middle is drawn there.
        if (DistanceToSegment(320, 175, a, b) < 150) {
            // Any point within 150 of (320, 175) is inside the frame, the nearest edge being 174
            // away, so some of the segment must be visible.
            EXPECT_FALSE(pixels.empty()) << i;
        }
    }
}

TEST(FrameGraphics, ASteepLineHasOnePixelOnEachRowAndNoGaps) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(100, 10, 117, 300, 1);
    const PixelSet pixels = PixelsOf(graphics.frame(), 1);
    // Rows 10 to 300 inclusive make 291. As many pixels as distinct rows means exactly one on each
    // row, with none skipped.
    EXPECT_EQ(pixels.size(), 291u);
    std::set<int> rows;
    for (const auto& [x, y] : pixels)
        rows.insert(y);
    EXPECT_EQ(rows.size(), 291u);
    EXPECT_TRUE(pixels.count({100, 10}) && pixels.count({117, 300}));
}

TEST(FrameGraphics, TheWorldWindowPlacesALineCornerToCorner) {
    FrameGraphics graphics;
    graphics.EnterGraphicsMode();
    graphics.SetWorldWindow({-10, -10, 110, 110});
    graphics.Line(-10, -10, 110, 110, 10);
    const Frame& frame = graphics.frame();
    EXPECT_EQ(frame.At(0, 349), 10);
    EXPECT_EQ(frame.At(639, 0), 10);
    EXPECT_EQ(frame.At(0, 0), 0);
}

struct Extremes {
    int left, right, top, bottom;
};

Extremes ExtremesOf(const PixelSet& pixels) {
    // Starts beyond the opposite edges, so the first pixel replaces all four values. An empty set
    // keeps right and bottom at -1, which no expected edge matches.
    Extremes e{Frame::Width, -1, Frame::Height, -1};
    for (const auto& [x, y] : pixels) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
    }
    return e;
}

TEST(FrameGraphics, ACircleReachesItsRadiusOnEachAxis) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Circle(320, 175, 20, 5);
    const PixelSet pixels = PixelsOf(graphics.frame(), 5);
    for (const auto& point : {std::pair{320, 155}, {320, 195}, {300, 175}, {340, 175}})
        EXPECT_TRUE(pixels.count(point)) << point.first << "," << point.second;
    // The four axis points show that the circle reaches its radius; the extremes show that it goes
    // no further.
    const Extremes e = ExtremesOf(pixels);
    EXPECT_EQ(e.left, 300);
    EXPECT_EQ(e.right, 340);
    EXPECT_EQ(e.top, 155);
    EXPECT_EQ(e.bottom, 195);
}

TEST(FrameGraphics, ACircleIsAClosedCurveOnItsRadius) {
    for (int radius = 1; radius <= 60; ++radius) {
        FrameGraphics graphics = PixelGraphics();
        graphics.Circle(320, 175, radius, 5);
        const PixelSet pixels = PixelsOf(graphics.frame(), 5);
        for (const auto& [x, y] : pixels)
            EXPECT_NEAR(std::hypot(x - 320, y - 175), radius, 0.75) << radius;
        // Closed: every pixel has a neighbour on either side of it along the curve.
        for (const auto& [x, y] : pixels) {
            // Counts the eight surrounding pixels, leaving out the pixel itself. An open end would
            // have only one. At radius 1 the four axis points already pass, each touching two
            // others diagonally.
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx || dy) && pixels.count({x + dx, y + dy});
            EXPECT_GE(neighbours, 2) << "radius " << radius << " at " << x << "," << y;
        }
    }
}

TEST(FrameGraphics, ACircleIsRoundOnThePictureWhateverTheWindow) {
    // 100 X units over 639 pixels: a radius of 10 is 64 pixels, upwards too,
    // although Y is scaled ten times as much.
    FrameGraphics graphics;
    graphics.EnterGraphicsMode();
    graphics.SetWorldWindow({0, 0, 100, 10});
    // The X scale is 6.39 pixels a unit and the Y scale 34.9. A radius taken from the Y scale
    // would run off the frame.
    graphics.Circle(50, 5, 10, 14);
    const Extremes e = ExtremesOf(PixelsOf(graphics.frame(), 14));
    EXPECT_EQ(e.right - e.left, 128);
    EXPECT_EQ(e.bottom - e.top, 128);
}

TEST(FrameGraphics, CirclesPartlyOrWhollyOffTheFrame) {
    // Each circle has its own colour, so all three can share one frame and still be measured
    // apart.
    FrameGraphics graphics = PixelGraphics();
    graphics.Circle(0, 0, 10, 2);
    EXPECT_EQ(ExtremesOf(PixelsOf(graphics.frame(), 2)).right, 10);
    // A huge circle whose arc crosses the frame is drawn there, without walking
    // the rest of it; one that encloses the frame draws nothing.
    graphics.Circle(320, 1e9f + 100, 1e9f, 4);
    EXPECT_EQ(ExtremesOf(PixelsOf(graphics.frame(), 4)).left, 0);
    EXPECT_EQ(ExtremesOf(PixelsOf(graphics.frame(), 4)).right, 639);
    graphics.Circle(320, 175, 1e9f, 6);
    EXPECT_TRUE(PixelsOf(graphics.frame(), 6).empty());
}

// The cell's pixels as the glyph's rows: '#' foreground, '.' background.
std::vector<std::string> CellPixels(const Frame& frame, int row, int column, int fore) {
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        std::string text;
        for (int x = 0; x < 8; ++x)
            text += frame.At((column - 1) * 8 + x, (row - 1) * 8 + y) == fore ? '#' : '.';
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> GlyphPicture(char ch) {
    std::vector<std::string> rows;
    // The highest bit is the leftmost pixel: 0x18 gives "...##...".
    for (uint8_t bits : Glyph8x8(ch)) {
        std::string text;
        for (int x = 0; x < 8; ++x)
            text += bits >> (7 - x) & 1 ? '#' : '.';
        rows.push_back(text);
    }
    return rows;
}

TEST(FrameGraphics, TextFillsTheCellsOfTheGridCornerToCorner) {
    FrameGraphics graphics = PixelGraphics();
    // The lines are drawn first so that the text has something to cover. The cell of "A" takes x 0
    // to 7, leaving this line visible from x = 8.
    graphics.Line(0, 0, 20, 0, 10);         // under the first text
    graphics.Line(600, 340, 639, 340, 10);  // under the last
    graphics.SetForeground(5);
    graphics.LocateText(1, 1);
    graphics.PrintLine("A");
    graphics.SetForeground(14);
    graphics.LocateText(43, 80);
    graphics.PrintLine("XY");  // no room for the Y
    EXPECT_THAT(graphics.labels(),
                testing::ElementsAre(TextLabel{1, 1, 5, "A"}, TextLabel{43, 80, 14, "X"}));
    const Frame& frame = graphics.frame();
    EXPECT_EQ(CellPixels(frame, 1, 1, 5), GlyphPicture('A'));
    EXPECT_EQ(CellPixels(frame, 43, 80, 14), GlyphPicture('X'));
    // A text's cell covers the line under it; the picture without text keeps it.
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 340}}) {
        // Both points fall in glyph columns that the font keeps blank, 0 and 7, so the cell's
        // background must show there whatever the character.
        EXPECT_EQ(frame.At(x, y), TestBackground) << x << "," << y;
        EXPECT_EQ(graphics.shapes().At(x, y), 10) << x << "," << y;
    }
    EXPECT_EQ(frame.At(8, 0), 10);  // beside the text
}

TEST(FrameGraphics, PrintLineEndsTheLine) {
    FrameGraphics graphics = PixelGraphics();
    graphics.LocateText(10, 30);
    graphics.PrintLine("one");
    graphics.PrintLine("two");
    // The second text starts at column 1, not back at column 30.
    EXPECT_THAT(graphics.labels(),
                testing::ElementsAre(TextLabel{10, 30, 15, "one"}, TextLabel{11, 1, 15, "two"}));
}

TEST(FrameGraphics, OutsideTheGridOrTheGraphicsModeFailsWithCode5) {
    FrameGraphics graphics = PixelGraphics();
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    // The actions share one graphics object and run in order. The one that leaves graphics mode
    // has to stay last, or later cases would fail for that reason instead of their own.
    const Case cases[] = {
        {"row 0", [&] { graphics.LocateText(0, 1); }},
        {"row 44", [&] { graphics.LocateText(44, 1); }},
        {"column 0", [&] { graphics.LocateText(1, 0); }},
        {"column 81", [&] { graphics.LocateText(1, 81); }},
        {"printing below row 43",
         [&] {
             graphics.LocateText(43, 1);
             // Printing on the last row succeeds; only the next print, with no row left, fails.
             graphics.PrintLine("last");
             graphics.PrintLine("beyond");
         }},
        {"a grid of 44 rows", [&] { graphics.SetTextGrid(80, 44); }},
        {"colour 16", [&] { graphics.SetForeground(16); }},
        {"a line in colour -1", [&] { graphics.Line(0, 0, 1, 1, -1); }},
        {"a line in text mode",
         [&] {
             graphics.LeaveGraphicsMode();
             graphics.Line(0, 0, 1, 1, 1);
         }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeOf(c.action), IllegalFunctionCall) << c.what;
    EXPECT_EQ(graphics.labels().size(), 1u);  // "last"
}

TEST(FrameGraphics, ASmallerGridNarrowsWhereTextMayGo) {
    FrameGraphics graphics = PixelGraphics();
    graphics.LocateText(30, 70);
    graphics.SetTextGrid(40, 25);
    // Changing the grid also moves the text position to its first cell, away from (30, 70), which
    // the smaller grid lacks.
    graphics.PrintLine("home");
    EXPECT_EQ(graphics.labels().back(), (TextLabel{1, 1, 15, "home"}));
    EXPECT_EQ(CodeOf([&] { graphics.LocateText(26, 1); }), IllegalFunctionCall);
    graphics.LocateText(25, 39);
    // Columns 39 and 40 are all that remain, so the label keeps two characters.
    graphics.PrintLine("abc");
    EXPECT_EQ(graphics.labels().back().text, "ab");
}

TEST(FrameGraphics, AFailedWorldWindowKeepsTheOneBefore) {
    FrameGraphics graphics = PixelGraphics();
    graphics.SetWorldWindow({0, 0, 1, 1});
    EXPECT_EQ(CodeOf([&] { graphics.SetWorldWindow({1, 1, 1, 2}); }), IllegalFunctionCall);
    graphics.Line(1, 1, 1, 1, 2);
    // In the window from 0 to 1, the point (1, 1) is the top right corner, pixel (639, 0). Any
    // other pixel would mean the refused window had left a trace.
    EXPECT_EQ(PixelsOf(graphics.frame(), 2), (PixelSet{{639, 0}}));
}

TEST(FrameGraphics, TheBackgroundRecoloursTheSurfaceAndEnteringClearsIt) {
    FrameGraphics graphics = PixelGraphics();
    graphics.Line(0, 0, 9, 0, 1);
    graphics.SetBackground(7);
    EXPECT_EQ(graphics.frame().At(0, 5), 7);
    EXPECT_EQ(graphics.frame().At(0, 0), 1);
    graphics.LocateText(2, 2);
    graphics.PrintLine("x");
    graphics.EnterGraphicsMode();
    // Every pixel has colour 7: entering again wipes the line and the text but keeps the
    // background set before.
    EXPECT_EQ(PixelsOf(graphics.frame(), 7).size(), size_t{Frame::Width * Frame::Height});
    EXPECT_TRUE(graphics.labels().empty());
}

TEST(Font8x8, EveryPrintableCharacterHasAGlyphOfItsOwn) {
    std::set<GlyphRows> seen;
    for (int ch = '!'; ch <= '~'; ++ch) {
        const GlyphRows& glyph = Glyph8x8(ch);
        EXPECT_NE(glyph, GlyphRows{}) << char(ch);
        // Inserting into the set reports false when an equal glyph is already there, which catches
        // two characters drawn alike.
        EXPECT_TRUE(seen.insert(glyph).second) << char(ch) << " looks like an earlier character";
        // Column 0 and columns 6-7 stay blank: characters never touch.
        for (uint8_t bits : glyph)
            EXPECT_EQ(bits & 0x83, 0) << char(ch);
    }
    // The space is tested apart from the loop because its glyph is meant to be empty. Codes
    // without a glyph show as a question mark.
    EXPECT_EQ(Glyph8x8(' '), GlyphRows{});
    EXPECT_EQ(Glyph8x8(200), Glyph8x8('?'));
    EXPECT_EQ(Glyph8x8('\t'), Glyph8x8('?'));
}

}  // namespace
}  // namespace pna
