/*
 * Checks which length each pipe ends up with and what is reported when one has none. Unless the
 * network keeps lengths as entered, a pipe takes the straight-line distance between its ends,
 * except where their four coordinates add up to 0. A pipe left at length 0 makes the call return
 * Missing and puts a finding in the ScriptedAnalysis.
 */
#include "hydraulics/pipe_lengths.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"

namespace pna {
namespace {

using testing::AddPipe;
using testing::EnglishNetwork;
using testing::ScriptedAnalysis;

TEST(PipeLengths, CoordinatesGiveTheLengthUnlessTheyAddUpToZero) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2, entered, length;
    };
    // In the last case 5 - 5 + 0 + 0 = 0, so the entered 250 stays although the ends lie about
    // 7.07 apart.
    for (const Case c :
         {Case{"3-4-5", 0, 0, 300, 400, 999, 500}, Case{"no coordinates", 0, 0, 0, 0, 250, 250},
          Case{"coordinates adding up to 0", 5, -5, 0, 0, 250, 250}}) {
        Network net = EnglishNetwork(2);
        AddPipe(net, 1, 2, 0, c.entered);
        net.nodes[1].x = c.x1;
        net.nodes[1].y = c.y1;
        net.nodes[2].x = c.x2;
        net.nodes[2].y = c.y2;
        ScriptedAnalysis run;
        EXPECT_EQ(LengthsFromCoordinates(net, run), LengthsResult::AllSet) << c.what;
        EXPECT_EQ(net.pipes[1].length, c.length) << c.what;
        EXPECT_TRUE(run.findings.empty()) << c.what;
    }
}

TEST(PipeLengths, LengthsAsEnteredStayWhateverTheCoordinates) {
    Network net = EnglishNetwork(2);
    AddPipe(net, 1, 2, 0, 999);
    net.nodes[2].x = 300;
    net.nodes[2].y = 400;
    net.pipeLengths = PipeLengths::AsEntered;
    ScriptedAnalysis run;
    EXPECT_EQ(LengthsFromCoordinates(net, run), LengthsResult::AllSet);
    EXPECT_EQ(net.pipes[1].length, 999);
    net.pipes[1].length = 0;  // still no pipe goes without a length
    EXPECT_EQ(LengthsFromCoordinates(net, run), LengthsResult::Missing);
    // Both calls share one run, so a single finding also shows that the first call reported
    // nothing.
    EXPECT_EQ(run.findings.size(), 1u);
}

TEST(PipeLengths, EveryLengthIsTheFloatOfTheSquareRootByPower) {
    // Coordinates from subnormal floats to 1e37: each length stores what
    // std::pow(dx^2 + dy^2, 0.5) stores.
    std::mt19937 random(5);
    // Drawing the bit pattern rather than the value spreads the numbers over the whole range of
    // exponents, subnormals included; a uniform draw up to 1e37 would hardly ever give a small
    // one.
    std::uniform_int_distribution<uint32_t> anyFloat(0, 0x7cf0bdc2);  // to 1e37
    std::uniform_int_distribution<int> exponent(-40, 36);
    std::uniform_real_distribution<float> mantissa(-10, 10);
    for (int round = 0; round < 100; ++round) {
        Network net = EnglishNetwork(MaxNodes);
        for (int p = 1; p <= MaxPipes; ++p)
            AddPipe(net, p, p % MaxNodes + 1, 0, 1);
        for (int n = 1; n <= MaxNodes; ++n) {
            const int e = exponent(random);
            // Even rounds give x values that are never negative; odd rounds mix signs, as y does
            // in every round.
            net.nodes[n].x = round % 2 == 0 ? std::bit_cast<float>(anyFloat(random))
                                            : mantissa(random) * std::pow(10.0f, e);
            net.nodes[n].y = mantissa(random) * std::pow(10.0f, e);
        }
        Network solved = net;
        ScriptedAnalysis answerer;
        LengthsFromCoordinates(solved, answerer);
        for (int p = 1; p <= MaxPipes; ++p) {
            const Node& from = net.nodes[net.pipes[p].fromNode];
            const Node& to = net.nodes[net.pipes[p].toNode];
            // These pipes keep their entered length, so there is no root to compare. The leading
            // double makes the whole sum double, as rounding in float could change which sums come
            // out as 0.
            if (double{from.x} + from.y + to.x + to.y == 0) continue;
            // The differences are doubles before they are squared: the square of 1e37 would
            // overflow a float, and that of 1e-30 would vanish.
            const double dx = double{from.x} - to.x;
            const double dy = double{from.y} - to.y;
            const double root = std::pow(dx * dx + dy * dy, 0.5);
            // Comparing bit patterns demands the same float down to the last bit, and hexfloat
            // prints the differences exactly, so a failing pair can be reproduced.
            ASSERT_EQ(std::bit_cast<uint32_t>(solved.pipes[p].length),
                      std::bit_cast<uint32_t>(static_cast<float>(root)))
                << std::hexfloat << dx << " " << dy;
        }
    }
}

TEST(PipeLengths, TheFirstPipeLeftWithoutALengthIsReported) {
    Network net = EnglishNetwork(4);
    AddPipe(net, 2, 4, 0, 100);  // entered length, no coordinates
    AddPipe(net, 1, 3, 0, 250);  // both ends at (10, 10)
    AddPipe(net, 4, 2, 0, 0);    // no length, no coordinates
    for (const int n : {1, 3}) {
        net.nodes[n].x = 10;
        net.nodes[n].y = 10;
    }
    // Pipes 2 and 3 both end up without a length, but only pipe 2, the first, is reported.
    ScriptedAnalysis run;
    EXPECT_EQ(LengthsFromCoordinates(net, run), LengthsResult::Missing);
    ASSERT_EQ(run.findings.size(), 1u);
    EXPECT_EQ(run.FindingTexts()[0],
              "There is an inconsistency in your data for|pipe  2. A length was not|entered "
              "and X,Y coordinates for the source|and destination node give a length of "
              "0.|Source Node  1 X: 10 Y: 10|Destination Node  3 X: 10 Y: 10|");
    const auto& finding = std::get<PipeWithoutLength>(run.findings[0]);
    EXPECT_EQ((std::vector{finding.pipe, finding.from.node, finding.to.node}),
              (std::vector{2, 1, 3}));
    EXPECT_EQ(net.pipes[1].length, 100);
    // The ends of pipe 2 add up to 40, not 0, so their distance of 0 has replaced the entered 250
    // even though the call returned Missing.
    EXPECT_EQ(net.pipes[2].length, 0);
}

}  // namespace
}  // namespace pna
