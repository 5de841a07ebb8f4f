/*
 * Exercises MakeAssumedFlows, which walks from a supply node towards the demands along randomly
 * picked pipes and turns the walks into flows on those pipes. Each test builds or reads a Network,
 * passes one ScriptedAnalysis as both analysis arguments, and reads the outcome from the changed
 * network and from the recorded steps, events and findings. The RandomSource keeps its position
 * between calls, so sharing one or starting a fresh one decides whether two runs take the same
 * walks.
 */
#include "hydraulics/assumed_flows.hpp"

#include <gtest/gtest.h>

#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::AddLoop;
using testing::AddPipe;
using testing::EnglishNetwork;
using testing::ScriptedAnalysis;

// The flow a node is left with after its pipes' assumed flows: 0 when it balances.
float Imbalance(const Network& net, int node) {
    // A flow counts as positive from fromNode to toNode, so a negative flow on a leaving pipe adds
    // to the node. With inflow 10 and a leaving pipe of 10 the sum is 10 - 10 = 0. Summing in
    // double keeps float rounding out until the final cast.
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
        reversed ? AddPipe(net, 2, 1, 3) : AddPipe(net, 1, 2, 3);  // no loop: nothing to close
        net.nodes[1].inflow = 10;
        net.nodes[2].inflow = -10;
        ScriptedAnalysis run;
        RandomSource random;
        EXPECT_EQ(MakeAssumedFlows(net, run, run, random), AssumedFlowsResult::Made);
        // The sign follows the listed direction and the step follows the walk: water goes from 1
        // to 2 both times, so a pipe listed 2 to 1 gets -10 while its step still reads 1 to 2.
        EXPECT_EQ(net.pipes[1].assumedFlow, reversed ? -10 : 10);
        ASSERT_EQ(run.steps.size(), 1u);
        EXPECT_EQ((std::vector{run.steps[0].pipe, run.steps[0].from, run.steps[0].to}),
                  (std::vector{1, 1, 2}));
        EXPECT_EQ(run.events, (std::vector<std::string>{"check passed", "walks ended at pipe 1",
                                                        "flows assumed"}));
    }
}

TEST(AssumedFlows, EveryNodeBalancesAndTheSequenceRepeatsFromStartUp) {
    Network net = testing::ReadDesign(testing::TestDataPath("jeppson_3loop.pna"));
    Network again = net;
    ScriptedAnalysis run;
    RandomSource random;
    ASSERT_EQ(MakeAssumedFlows(net, run, run, random), AssumedFlowsResult::Made);
    for (int n = 1; n <= net.nodeCount; ++n)
        EXPECT_NEAR(Imbalance(net, n), 0, 0.001 + 1e-5) << n;
    Network second = net;
    MakeAssumedFlows(second, run, run, random);  // the sequence goes on: other walks
    RandomSource fresh;
    ScriptedAnalysis run2;
    // The copy in again was taken before the first call, so equal flows come from the fresh source
    // repeating the sequence, not from flows already stored.
    MakeAssumedFlows(again, run2, run2, fresh);
    int differing = 0;
    for (int p = 1; p <= net.pipeCount; ++p) {
        EXPECT_EQ(again.pipes[p].assumedFlow, net.pipes[p].assumedFlow) << p;
        differing += second.pipes[p].assumedFlow != net.pipes[p].assumedFlow;
    }
    EXPECT_GT(differing, 0);
    for (int n = 1; n <= second.nodeCount; ++n)
        EXPECT_NEAR(Imbalance(second, n), 0, 0.001 + 1e-5) << n;
}

TEST(AssumedFlows, EachStepNamesThePipeFollowedAndTheFlowLeft) {
    Network net = EnglishNetwork(3);
    AddPipe(net, 1, 2);
    AddPipe(net, 2, 3);
    AddPipe(net, 3, 1);
    AddLoop(net, {1, 2, 3});
    net.nodes[1].inflow = 10;
    net.nodes[2].inflow = -4;
    net.nodes[3].inflow = -6;
    ScriptedAnalysis run;
    RandomSource random;
    ASSERT_EQ(MakeAssumedFlows(net, run, run, random), AssumedFlowsResult::Made);
    ASSERT_FALSE(run.steps.empty());
    EXPECT_EQ(run.steps[0].from, 1);
    for (std::size_t i = 1; i < run.steps.size(); ++i)
        EXPECT_EQ(run.steps[i].from, run.steps[i - 1].to) << i;  // one walk, node to node
    // A walk may take a pipe against its listed direction: going from node 1 to node 3 uses pipe
    // 3, listed 3 to 1.
    for (const WalkStep& step : run.steps) {
        const Pipe& pipe = net.pipes[step.pipe];
        EXPECT_TRUE((pipe.fromNode == step.from && pipe.toNode == step.to) ||
                    (pipe.fromNode == step.to && pipe.toNode == step.from));
    }
    EXPECT_EQ(run.steps.back().unaccounted, 0);
    // Node 2 or 3 takes its share first: 6 or 4 is carried on after the first step.
    EXPECT_TRUE(run.steps[0].unaccounted == 6 || run.steps[0].unaccounted == 4);
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(Imbalance(net, n), 0, 1e-5) << n;
}

TEST(AssumedFlows, TheLastPipeAtANodeIsChosenHalfAsOften) {
    // Supply node 1 has pipes 1 and 2; each walk step picks one.
    Network net = EnglishNetwork(3);
    AddPipe(net, 1, 2);
    AddPipe(net, 1, 3);
    net.nodes[1].inflow = 1;
    net.nodes[2].inflow = -0.5f;
    net.nodes[3].inflow = -0.5f;
    // One source serves all runs. A fresh one inside the loop would repeat the same first pick and
    // give a share of 0 or 1.
    RandomSource random;
    int first = 0;
    constexpr int Runs = 3000;
    for (int i = 0; i < Runs; ++i) {
        Network copy = net;
        ScriptedAnalysis run;
        MakeAssumedFlows(copy, run, run, random);
        first += run.steps.at(0).pipe == 1;
    }
    // Pipe 1 is expected twice as often as pipe 2, 2/3 against 1/3. The standard deviation over
    // 3000 runs is about 0.0086, so the margin is some 3.5 of them.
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
        // Nonzero values, 0.25 for pipe 1, make flows cleared by the failed walks differ from the
        // copy taken below.
        for (int p = 1; p <= net.pipeCount; ++p)
            net.pipes[p].assumedFlow = static_cast<float>(p) / 4;  // from an earlier run
        const Network before = net;
        ScriptedAnalysis run;
        RandomSource random;
        EXPECT_EQ(MakeAssumedFlows(net, run, run, random), AssumedFlowsResult::Stopped) << c.what;
        ASSERT_EQ(run.findings.size(), 1u) << c.what;
        EXPECT_EQ(run.FindingTexts()[0],
                  "Your assumed flows are not converging.|This is most likely due to redundant "
                  "data.|Please check all your loop and node data.|")
            << c.what;
        // The walks' end names the step given up on; a walk that never started has none.
        const bool stepped = c.supplyPipes == 1;
        const std::string lastPipe = stepped ? std::to_string(run.steps.back().pipe) : "0";
        EXPECT_EQ(run.events,
                  (std::vector<std::string>{"check passed", "walks ended at pipe " + lastPipe}))
            << c.what;
        // On pipes 1-3 and 3-4 the walk meets no demand, so the 2 it set out with is still
        // unaccounted when it gives up at step 2000.
        EXPECT_EQ(run.steps.size(), stepped ? 2000u : 0u) << c.what;
        if (stepped) {
            EXPECT_EQ(run.steps.back().unaccounted, 2) << c.what;
        }
        // The failed walks leave the assumed flows as they were.
        EXPECT_EQ(net, before) << c.what;
    }
}

TEST(AssumedFlows, AnAbandonedCheckChangesNothing) {
    Network net = EnglishNetwork(2);
    AddPipe(net, 1, 2, 3);
    // Node 2 takes nothing, so 10 is left over and the check stops the run before any walk; pipe 1
    // keeps its 3.
    net.nodes[1].inflow = 10;  // does not balance
    ScriptedAnalysis run;
    RandomSource random;
    EXPECT_EQ(MakeAssumedFlows(net, run, run, random), AssumedFlowsResult::Stopped);
    EXPECT_EQ(net.pipes[1].assumedFlow, 3);
    EXPECT_TRUE(run.steps.empty());
}

}  // namespace
}  // namespace pna
