/*
 * Checks the report picture by reading back what was drawn. The tests solve a design, draw it, and
 * compute the expected positions separately with LayoutPage, which must be given the picture's own
 * width for the coordinates to agree. The SVG paths and text runs are then matched against those
 * positions, and the returned label boxes are tested against each other, the nodes and the pipes.
 * The remaining tests cover the PNG and PDF output, the format and colour names, and a plan that
 * cannot be drawn.
 */
#include "picture/report_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "model/run_time_error.hpp"
#include "picture/picture_layout.hpp"
#include "picture/picture_names.hpp"
#include "support/design_reader.hpp"
#include "support/svg_paths.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

// Reads a test design and balances it, since the picture shows computed results. A failure to
// converge is recorded but does not stop the test, and the network is returned as it stands.
Network Solved(const std::string& name) {
    Network net = ReadDesign(TestDataPath(name));
    ScriptedAnalysis quiet;
    EXPECT_TRUE(HardyCross(net, quiet, quiet).Converged());
    return net;
}

// The first glyph of every text run: where its text starts on its baseline.
std::vector<PagePoint> TextRuns(const std::string& svg) {
    // The pattern wants the use element directly after its group's opening tag, so later glyphs of
    // the same run are passed over. Groups 1 and 2 capture x and y.
    std::vector<PagePoint> runs;
    const std::regex run(
        R"re(<g style="fill:[^"]*">\s*<use xlink:href="#glyph[^"]*" x="([-0-9.]+)" y="([-0-9.]+)")re");
    for (std::sregex_iterator i(svg.begin(), svg.end(), run), end; i != end; ++i)
        runs.push_back({std::stod((*i)[1]), std::stod((*i)[2])});
    return runs;
}

TEST(ReportPicture, TheSvgHoldsEveryNodeAndPipeAndEveryLabelWhereNoneOverlapsAnother) {
    for (const char* design : {"jeppson_3loop.pna", "capacity_grid.pna"}) {
        SCOPED_TRACE(design);
        const Network net = Solved(design);
        PictureOptions options;
        options.designName = design;
        const ReportPicture picture = DrawReportPicture(net, options);
        ASSERT_TRUE(picture.bytes.starts_with("<?xml"));
        // The same width as the drawing's gives the same scale; page.plan then turns plan
        // coordinates into the page points where nodes and pipes should be.
        PageLayout page;
        ASSERT_TRUE(LayoutPage(net, options.width, page));
        const std::vector<SvgPath> paths = SvgPaths(picture.bytes);
        const double radius = 6 * page.unit;
        for (int n = 1; n <= net.nodeCount; ++n) {
            const PagePoint at = page.plan(net.nodes[n].x, net.nodes[n].y);
            EXPECT_TRUE(HasDisc(paths, at.x, at.y, radius)) << "node " << n;
        }
        for (int p = 1; p <= net.pipeCount; ++p) {
            const PagePoint a =
                page.plan(net.nodes[net.pipes[p].fromNode].x, net.nodes[net.pipes[p].fromNode].y);
            const PagePoint b =
                page.plan(net.nodes[net.pipes[p].toNode].x, net.nodes[net.pipes[p].toNode].y);
            EXPECT_TRUE(HasLine(paths, a.x, a.y, b.x, b.y)) << "pipe " << p;
        }
        const std::vector<PagePoint> runs = TextRuns(picture.bytes);
        ASSERT_FALSE(picture.labels.empty());
        for (std::size_t i = 0; i < picture.labels.size(); ++i) {
            const PlacedLabel& label = picture.labels[i];
            // A label's y is its top edge and the text's baseline lies 2 units above the bottom:
            // with y 100, height 14 and unit 1 the baseline is at 112.
            const double baseline = label.y + label.height - 2 * page.unit;
            EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const PagePoint& r) {
                return NearOnPage(r.x, label.x) && NearOnPage(r.y, baseline);
            })) << label.text;
            // Comparing only with earlier labels takes each pair once and never a label with
            // itself.
            for (std::size_t j = 0; j < i; ++j) {
                const PlacedLabel& o = picture.labels[j];
                // Two boxes overlap only if they do so in both directions. The comparisons are
                // strict, so boxes that merely share an edge pass.
                const bool overlap = label.x < o.x + o.width && o.x < label.x + label.width &&
                                     label.y < o.y + o.height && o.y < label.y + label.height;
                EXPECT_FALSE(overlap) << label.text << " over " << o.text;
            }
            for (int n = 1; n <= net.nodeCount; ++n) {
                const PagePoint at = page.plan(net.nodes[n].x, net.nodes[n].y);
                // The node counts as the square around its disc, so a label near a corner of that
                // square fails even if it misses the circle itself.
                const bool onNode =
                    at.x + radius > label.x && at.x - radius < label.x + label.width &&
                    at.y + radius > label.y && at.y - radius < label.y + label.height;
                EXPECT_FALSE(onNode) << label.text << " over node " << n;
            }
        }
    }
}

TEST(ReportPicture, TheWorkedExampleLabelsEveryNodeAndPipe) {
    const Network net = Solved("jeppson_3loop.pna");
    const ReportPicture picture = DrawReportPicture(net, {});
    std::vector<std::string> texts;
    for (const PlacedLabel& label : picture.labels)
        texts.push_back(label.text);
    for (int n = 1; n <= net.nodeCount; ++n)
        EXPECT_NE(std::find(texts.begin(), texts.end(), "N" + std::to_string(n)), texts.end()) << n;
    for (int p = 1; p <= net.pipeCount; ++p)
        EXPECT_NE(std::find(texts.begin(), texts.end(), "P" + std::to_string(p)), texts.end()) << p;
}

// Whether a point of the pipe's line, its drawn width aside, lies inside the label.
bool OnPipe(const PlacedLabel& label, PagePoint a, PagePoint b) {
    // Tests 401 evenly spaced points, both ends included: i = 0 is a and i = 400 is b. On a pipe
    // 800 long they are 2 apart, so a shorter crossing of a label's corner can slip between two
    // points.
    for (int i = 0; i <= 400; ++i) {
        const double x = a.x + (b.x - a.x) * i / 400, y = a.y + (b.y - a.y) * i / 400;
        if (x > label.x && x < label.x + label.width && y > label.y && y < label.y + label.height)
            return true;
    }
    return false;
}

TEST(ReportPicture, TheWorkedExampleLabelsKeepOffThePipesAndEveryGradeLevelHasOne) {
    const Network net = Solved("jeppson_3loop.pna");
    const ReportPicture picture = DrawReportPicture(net, {});
    // With no label dropped, the checks below cannot pass merely because a troublesome label was
    // omitted.
    EXPECT_EQ(picture.labelsLeftOut, 0);
    PageLayout page;
    // The picture was drawn with default options, so 1600 has to equal their width, or labels and
    // pipes would be compared at different scales.
    ASSERT_TRUE(LayoutPage(net, 1600, page));
    for (const PlacedLabel& label : picture.labels) {
        for (int p = 1; p <= net.pipeCount; ++p) {
            const Node& from = net.nodes[net.pipes[p].fromNode];
            const Node& to = net.nodes[net.pipes[p].toNode];
            EXPECT_FALSE(OnPipe(label, page.plan(from.x, from.y), page.plan(to.x, to.y)))
                << label.text << " on pipe " << p;
        }
    }
    // The grade runs from about 137 to 300 feet: levels 140 to 280 at 20.
    for (int level = 140; level <= 280; level += 20) {
        // The whole text must match, so a label such as N14 or P14 cannot stand in for a level.
        EXPECT_TRUE(
            std::any_of(picture.labels.begin(), picture.labels.end(),
                        [&](const PlacedLabel& l) { return l.text == std::to_string(level); }))
            << level;
    }
}

TEST(ReportPicture, PngAndPdfAtTheAskedSize) {
    const Network net = Solved("jeppson_2loop.pna");
    PictureOptions options;
    options.format = PictureFormat::Png;
    options.width = 800;
    const ReportPicture png = DrawReportPicture(net, options);
    // The width is read from bytes 16 to 19, so a shorter result has to end the test here.
    ASSERT_GT(png.bytes.size(), 24u);
    EXPECT_EQ(png.bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Plain char may be signed, and a byte of 128 or more would then turn negative and spoil the
    // sum. The width is stored high byte first: 800 is 0, 0, 3, 32, as 3 * 256 + 32.
    const auto byte = [&](int i) { return static_cast<unsigned char>(png.bytes[i]); };
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 800);
    options.format = PictureFormat::Pdf;
    EXPECT_TRUE(DrawReportPicture(net, options).bytes.starts_with("%PDF"));
}

TEST(ReportPicture, NamesOfFormatsAndColours) {
    struct Case {
        const char* name;
        bool known;
        PictureFormat format;
    };
    // The extension counts in either case and after a directory, but a bare ".svg" with no name
    // before it is refused.
    const Case formats[] = {{"net.svg", true, PictureFormat::Svg},
                            {"A/B.PNG", true, PictureFormat::Png},
                            {"x.pdf", true, PictureFormat::Pdf},
                            {".svg", false, {}},
                            {"net.jpg", false, {}},
                            {"net", false, {}}};
    for (const Case& c : formats) {
        PictureFormat format{};
        EXPECT_EQ(PictureFormatOf(c.name, format), c.known) << c.name;
        // For a refused name only the return value is checked, not what the format variable holds.
        if (c.known) {
            EXPECT_EQ(format, c.format) << c.name;
        }
    }
    PictureColour colour{};
    EXPECT_TRUE(PictureColourOf("velocity", colour));
    EXPECT_EQ(colour, PictureColour::Velocity);
    // Colour names, unlike file extensions, must match in case.
    EXPECT_FALSE(PictureColourOf("Velocity", colour));
}

TEST(ReportPicture, APlanWithoutHeightIsNoPicture) {
    Network net = Solved("jeppson_2loop.pna");
    // Equal y values leave the plan its width but no height; drawing must throw, not return an
    // empty picture.
    for (int n = 1; n <= net.nodeCount; ++n)
        net.nodes[n].y = 5;
    EXPECT_THROW(DrawReportPicture(net, {}), RunTimeError);
}

}  // namespace
}  // namespace pna
