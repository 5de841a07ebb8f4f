#include "hydraulics/node_heads.hpp"

#include <gtest/gtest.h>

#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"

namespace pna {
namespace {

using testing::AddLoop;
using testing::AddPipe;
using testing::EnglishNetwork;
using testing::ScriptedAnalysis;
using testing::SquareNetwork;

void SetResult(Network& net, int pipe, float flow, float headLoss) {
    net.pipes[pipe].calculatedFlow = flow;
    net.pipes[pipe].headLoss = headLoss;
}

// The heads from the results the network's pipes hold, written back into its
// nodes; returns the sweeps made.
int ComputeHeads(Network& net) {
    PipeValues flow{};
    PipeValues headLoss{};
    for (int p = 1; p <= net.pipeCount; ++p) {
        flow[p] = net.pipes[p].calculatedFlow;
        headLoss[p] = net.pipes[p].headLoss;
    }
    WorkingNodes nodes{};
    for (int n = 1; n <= net.nodeCount; ++n) {
        nodes.elevation[n] = net.nodes[n].elevation;
        nodes.pressureIncrease[n] = net.nodes[n].pressureIncrease;
        nodes.pressureHead[n] = net.nodes[n].pressureHead;
    }
    ScriptedAnalysis run;
    const NeighbourTable neighbours(net);
    const LastLoopEntry last(net);
    ComputeNodeHeads(net, {neighbours, last}, {flow, headLoss}, nodes, run);
    for (int n = 1; n <= net.nodeCount; ++n) {
        net.nodes[n].pressureHead = nodes.pressureHead[n];
        net.nodes[n].totalHead = nodes.totalHead[n];
    }
    for (std::size_t i = 0; i < run.sweeps.size(); ++i)
        EXPECT_EQ(run.sweeps[i].sweep, static_cast<int>(i) + 1);
    return static_cast<int>(run.sweeps.size());
}

TEST(NodeHeads, NodesNumberedOutwardAreAllSetInTheFirstSweep) {
    Network net = SquareNetwork();
    SetResult(net, 1, 6, 2);
    SetResult(net, 2, 6, 3);
    SetResult(net, 3, 4, 1.5f);
    SetResult(net, 4, 4, 3.5f);
    net.nodes[2].elevation = 10;
    EXPECT_EQ(ComputeHeads(net), 1);
    EXPECT_EQ(net.nodes[1].pressureHead, 100);  // the reference head stays
    EXPECT_EQ(net.nodes[2].pressureHead, 100 - 2 - 10);
    EXPECT_EQ(net.nodes[2].totalHead, 100 - 2);
    EXPECT_EQ(net.nodes[4].pressureHead, 100 - 3.5f);
    // Node 3 is reached from node 2 (swept first), not from node 4.
    EXPECT_EQ(net.nodes[3].pressureHead, 100 - 2 - 3);
    EXPECT_EQ(net.nodes[3].totalHead, 95);
}

TEST(NodeHeads, AHeadPassesOnInTheSameSweepFromALowerNumberedNode) {
    // Node 2 hangs on node 5 only, by the parallel pipes 2 and 3; node 5 on node 1.
    Network net = EnglishNetwork(5);
    AddPipe(net, 1, 5);  // 1
    AddPipe(net, 5, 2);  // 2
    AddPipe(net, 2, 5);  // 3
    AddPipe(net, 5, 1);  // 4
    AddPipe(net, 1, 3);  // 5
    AddPipe(net, 3, 4);  // 6
    AddPipe(net, 4, 1);  // 7
    AddLoop(net, {1, 4});
    AddLoop(net, {2, 3});
    AddLoop(net, {5, 6, 7});
    net.nodes[1].pressureHead = 50;
    SetResult(net, 1, 1, 9);   // pipe 4, the later entry of loop 1, decides
    SetResult(net, 4, -1, 4);  // for node 5
    SetResult(net, 2, 1, 5);
    SetResult(net, 3, -1, 7);
    net.nodes[2].elevation = 1;
    net.nodes[2].pressureIncrease = 0.5f;
    EXPECT_EQ(ComputeHeads(net), 1);
    EXPECT_EQ(net.nodes[5].pressureHead, 46);
    // Pipe 3, named by the later loop entry, decides: it runs from 2 to 5 with
    // flow against it, so the head rises by its loss towards node 2.
    EXPECT_EQ(net.nodes[2].pressureHead, -7 - (1 - 0) + 46 + 0.5f);
}

TEST(NodeHeads, ZeroFlowCarriesTheHeadWithoutLoss) {
    Network net = SquareNetwork();
    SetResult(net, 1, 0, 2);  // a stale head loss with no flow counts for nothing
    net.nodes[2].elevation = -4;
    net.nodes[2].pressureIncrease = 1;
    ComputeHeads(net);
    EXPECT_EQ(net.nodes[2].pressureHead, 100 + 4 + 1);
}

TEST(NodeHeads, PressureIncreaseCountsOffNodeOneAndIsCarriedOn) {
    Network net = SquareNetwork();
    SetResult(net, 1, 6, 2);
    SetResult(net, 2, 6, 3);
    net.nodes[1].pressureIncrease = 40;
    net.nodes[2].pressureIncrease = 7;
    ComputeHeads(net);
    EXPECT_EQ(net.nodes[1].pressureHead, 100);
    EXPECT_EQ(net.nodes[2].pressureHead, 100 - 2 + 7);
    EXPECT_EQ(net.nodes[3].pressureHead, 100 - 2 + 7 - 3);
}

TEST(NodeHeads, ABranchOutsideEveryLoopTakesTheHeadAcrossItsOwnPipe) {
    Network net = SquareNetwork();
    SetResult(net, 1, 6, 2);
    SetResult(net, 2, 6, 3);
    net.nodeCount = 6;
    SetResult(net, AddPipe(net, 3, 5), 1, 0.75f);      // 5: branch, flow away from node 3
    SetResult(net, AddPipe(net, 6, 5), -0.5f, 0.25f);  // 6: flow from node 5 to 6
    net.nodes[5].elevation = 2;
    net.nodes[5].pressureIncrease = 0.5f;
    ComputeHeads(net);
    EXPECT_EQ(net.nodes[5].pressureHead, 95 - 0.75f - 2 + 0.5f);
    EXPECT_EQ(net.nodes[5].totalHead, 95 - 0.75f + 0.5f);
    EXPECT_EQ(net.nodes[6].pressureHead, 92.75f - 0.25f + 2);
}

TEST(NodeHeads, NodesNoPipeReachesShowNoPressureAndTheSweepsEnd) {
    Network net = SquareNetwork();
    net.nodeCount = 6;
    net.nodes[5].pressureHead = 33;  // from an earlier run
    net.nodes[5].elevation = 12;
    AddPipe(net, 5, 6);               // joined to each other, not to the rest
    EXPECT_EQ(ComputeHeads(net), 2);  // the second sweep reached nothing new
    EXPECT_EQ(net.nodes[5].pressureHead, 0);
    EXPECT_EQ(net.nodes[5].totalHead, 12);
    EXPECT_EQ(net.nodes[6].pressureHead, 0);
    EXPECT_EQ(net.nodes[3].pressureHead, 100);
}

TEST(NodeHeads, NeighboursComeInPipeOrderFromEndBeforeToEnd) {
    Network net = EnglishNetwork(3);
    AddPipe(net, 2, 1);
    AddPipe(net, 1, 3);
    AddPipe(net, 1, 1);
    AddPipe(net, 3, 2);
    const NeighbourTable table(net);
    const auto ofOne = table.Of(1);
    ASSERT_EQ(ofOne.size(), 4u);
    const int expected[][2] = {{1, 2}, {2, 3}, {3, 1}, {3, 1}};
    for (std::size_t i = 0; i < ofOne.size(); ++i) {
        EXPECT_EQ(ofOne[i].pipe, expected[i][0]);
        EXPECT_EQ(ofOne[i].node, expected[i][1]);
    }
    EXPECT_EQ(table.Of(2).size(), 2u);
    EXPECT_TRUE(table.Of(4).empty());
}

}  // namespace
}  // namespace pna
