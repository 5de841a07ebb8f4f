#include "hydraulics/assumed_flows.hpp"

#include <gtest/gtest.h>

#include "hydraulics/fake_hydraulics_ui.hpp"
#include "hydraulics/small_networks.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::AddLoop;
using testing::AddPipe;
using testing::EnglishNetwork;
using testing::FakeHydraulicsUi;

constexpr const char* Made =
    "Flow Assumptions Made.|Use <Calculate>, <Hardy Cross> to|calculate the actual flows in "
    "the|network|";

// The flow a node is left with after its pipes' assumed flows: 0 when it balances.
float Imbalance(const Network& net, int node) {
    double net_flow = net.nodes[node].inflow;
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        if (pipe.fromNode == node) net_flow -= pipe.assumedFlow;
        if (pipe.toNode == node) net_flow += pipe.assumedFlow;
    }
    return static_cast<float>(net_flow);
}

TEST(AssumedFlows, OnePipeCarriesTheSupplyEitherWay) {
    for (const bool reversed : {false, true}) {
        Network net = EnglishNetwork(2);
        reversed ? AddPipe(net, 2, 1, 3) : AddPipe(net, 1, 2, 3);
        AddLoop(net, {1});
        net.nodes[1].inflow = 10;
        net.nodes[2].inflow = -10;
        FakeHydraulicsUi ui;
        ui.answers = {0};
        RandomSource random;
        EXPECT_EQ(MakeAssumedFlows(net, ui, random), -1);
        EXPECT_EQ(net.pipes[1].assumedFlow, reversed ? -10 : 10);
        EXPECT_EQ(ui.Row(14), "");  // the repaint removed the progress lines
        EXPECT_EQ(ui.alerts.back().text, Made);
    }
}

TEST(AssumedFlows, EveryNodeBalancesAndTheSequenceRepeatsFromStartUp) {
    Network net = testing::ReadDesign(testing::TestDataPath("jeppson_3loop.pna"));
    Network again = net;
    FakeHydraulicsUi ui;
    RandomSource random;
    ASSERT_EQ(MakeAssumedFlows(net, ui, random), -1);
    for (int n = 1; n <= net.nodeCount; ++n)
        EXPECT_NEAR(Imbalance(net, n), 0, 0.001 + 1e-5) << n;
    Network second = net;
    MakeAssumedFlows(second, ui, random);  // the sequence goes on: other walks
    RandomSource fresh;
    FakeHydraulicsUi ui2;
    MakeAssumedFlows(again, ui2, fresh);
    int differing = 0;
    for (int p = 1; p <= net.pipeCount; ++p) {
        EXPECT_EQ(again.pipes[p].assumedFlow, net.pipes[p].assumedFlow) << p;
        differing += second.pipes[p].assumedFlow != net.pipes[p].assumedFlow;
    }
    EXPECT_GT(differing, 0);
    for (int n = 1; n <= second.nodeCount; ++n)
        EXPECT_NEAR(Imbalance(second, n), 0, 0.001 + 1e-5) << n;
}

TEST(AssumedFlows, ProgressLinesNameThePipeFollowedAndTheFlowLeft) {
    Network net = EnglishNetwork(3);
    AddPipe(net, 1, 2);
    AddPipe(net, 2, 3);
    AddPipe(net, 3, 1);
    AddLoop(net, {1, 2, 3});
    net.nodes[1].inflow = 10;
    net.nodes[2].inflow = -4;
    net.nodes[3].inflow = -6;
    struct Recorder : FakeHydraulicsUi {
        void Show() override {
            rows13.push_back(Row(13));
            rows14.push_back(Row(14));
        }
        std::vector<std::string> rows13, rows14;
    } ui;
    RandomSource random;
    ASSERT_EQ(MakeAssumedFlows(net, ui, random), -1);
    ASSERT_FALSE(ui.rows14.empty());
    EXPECT_EQ(ui.rows14[0].rfind("           **** Following Pipe ", 0), 0u) << ui.rows14[0];
    EXPECT_NE(ui.rows14[0].find(" From Node  1  To Node "), std::string::npos) << ui.rows14[0];
    EXPECT_EQ(ui.rows13.back(), "               **** Node Flow Unaccounted for  0  ****");
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(Imbalance(net, n), 0, 1e-5) << n;
}

TEST(AssumedFlows, TheLastPipeAtANodeIsChosenHalfAsOften) {
    // Supply node 1 has pipes 1 and 2; each walk step picks one.
    Network net = EnglishNetwork(3);
    AddPipe(net, 1, 2);
    AddPipe(net, 1, 3);
    AddLoop(net, {1, -2});
    net.nodes[1].inflow = 1;
    net.nodes[2].inflow = -0.5f;
    net.nodes[3].inflow = -0.5f;
    struct FirstStep : FakeHydraulicsUi {
        void Show() override {
            if (first.empty()) first = Row(14);
        }
        std::string first;
    };
    RandomSource random;
    int first = 0;
    constexpr int Runs = 3000;
    for (int run = 0; run < Runs; ++run) {
        Network copy = net;
        FirstStep ui;
        MakeAssumedFlows(copy, ui, random);
        first += ui.first.find("Following Pipe  1 ") != std::string::npos;
    }
    EXPECT_NEAR(static_cast<double>(first) / Runs, 2.0 / 3, 0.03);
}

TEST(AssumedFlows, WalksThatCannotEndStopWithTheAlert) {
    struct Case {
        const char* what;
        int supplyPipes;
    };
    for (const Case c : {Case{"supply node without pipes", 0}, Case{"no demand reached", 1}}) {
        Network net = EnglishNetwork(4);
        net.nodes[1].inflow = 2;
        net.nodes[2].inflow = -2;
        if (c.supplyPipes == 1) {
            AddPipe(net, 1, 3);  // node 2 lies beyond every pipe
            AddPipe(net, 3, 4);
        } else {
            AddPipe(net, 2, 3);
        }
        FakeHydraulicsUi ui;
        ui.progressDue = false;
        RandomSource random;
        EXPECT_EQ(MakeAssumedFlows(net, ui, random), 0) << c.what;
        EXPECT_EQ(ui.alerts.back().text,
                  "Your assumed flows are not converging.|This is most likely due to redundant "
                  "data.|Please check all your loop and node data.|")
            << c.what;
        EXPECT_EQ(ui.redraws, 0) << c.what;
        // The step the walk gave up on is left on the screen, even when no
        // progress line was due; a walk that never started leaves none.
        const bool stepped = c.supplyPipes == 1;
        EXPECT_EQ(ui.Row(14).rfind("           **** Following Pipe ", 0) == 0, stepped)
            << c.what << ": " << ui.Row(14);
        EXPECT_EQ(ui.Row(13),
                  stepped ? "               **** Node Flow Unaccounted for  2  ****" : "")
            << c.what;
    }
}

TEST(AssumedFlows, AnAbandonedCheckChangesNothing) {
    Network net = EnglishNetwork(2);
    AddPipe(net, 1, 2, 3);
    net.nodes[1].inflow = 10;  // does not balance
    FakeHydraulicsUi ui;
    RandomSource random;
    EXPECT_EQ(MakeAssumedFlows(net, ui, random), 0);
    EXPECT_EQ(net.pipes[1].assumedFlow, 3);
}

}  // namespace
}  // namespace pna
