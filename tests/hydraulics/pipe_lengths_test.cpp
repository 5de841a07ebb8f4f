#include "hydraulics/pipe_lengths.hpp"

#include <gtest/gtest.h>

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
        EXPECT_EQ(LengthsFromCoordinates(net, run), -1) << c.what;
        EXPECT_EQ(net.pipes[1].length, c.length) << c.what;
        EXPECT_TRUE(run.findings.empty()) << c.what;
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
    ScriptedAnalysis run;
    EXPECT_EQ(LengthsFromCoordinates(net, run), 0);
    ASSERT_EQ(run.findings.size(), 1u);
    EXPECT_EQ(run.FindingTexts()[0],
              "There is an inconsistency in your data for|pipe  2. A length was not|entered "
              "and X,Y coordinates for the source|and destination node give a length of "
              "0.|Source Node  1 X: 10 Y: 10|Destination Node  3 X: 10 Y: 10|");
    const auto& finding = std::get<PipeWithoutLength>(run.findings[0]);
    EXPECT_EQ((std::vector{finding.pipe, finding.from.node, finding.to.node}),
              (std::vector{2, 1, 3}));
    EXPECT_EQ(net.pipes[1].length, 100);
    EXPECT_EQ(net.pipes[2].length, 0);
}

}  // namespace
}  // namespace pna
