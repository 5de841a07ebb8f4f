/*
 * Tests that loops derived from a network's pipes by FindLoopsFromPlan can stand in for loops
 * entered by hand. For the example designs the path is to find the loops, let
 * BalancedStartingFlows set the assumed flows, pass CheckInputConsistency, run HardyCross and
 * compare the flows with a run on the entered loops. Smaller networks pin down the direction of a
 * drawn loop, and how branches and parallel pipes are treated. The last test expects an
 * ImportRefusal, with the network untouched, where no loops can be made.
 */
#include "interop/plan_loops.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/consistency_check.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"
#include "interop/import_refusal.hpp"
#include "interop/interop_files.hpp"
#include "interop/starting_flows.hpp"

namespace pna {
namespace {

using testing::AddPipe;
using testing::EnglishNetwork;
using testing::ScriptedAnalysis;

// How far the inflow and pipe flows at the node miss 0, in units of the last bit
// of the largest flow met there.
double ImbalanceInLastBits(const Network& net, int node) {
    // Summed in double, so that what is left over is the rounding in the stored flows and not
    // rounding added here.
    double sum = net.nodes[node].inflow;
    double largest = std::fabs(net.nodes[node].inflow);
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        // A flow is positive from fromNode to toNode, so it adds at the toNode and subtracts at
        // the fromNode.
        const double into = pipe.toNode == node     ? pipe.assumedFlow
                            : pipe.fromNode == node ? -pipe.assumedFlow
                                                    : 0;
        sum += into;
        largest = std::max(largest, std::fabs(into));
    }
    // The cast to float comes first because the step wanted is that of a stored float: for a
    // largest flow between 1 and 2 it is about 1.2e-7, so a miss of 6e-8 counts as 0.5.
    const double lastBit =
        std::nextafter(static_cast<float>(largest), INFINITY) - static_cast<float>(largest);
    return largest == 0 ? 0 : std::fabs(sum) / lastBit;
}

TEST(PlanLoops, TheExamplesLoopsFromThePlanPassTheCheckAndBalanceAsTheEnteredOnes) {
    for (const std::string& path : testing::ExampleDesigns()) {
        const Network entered = testing::ReadDesign(path);
        Network byHand = entered;
        ScriptedAnalysis handRun;
        ASSERT_TRUE(HardyCross(byHand, handRun, handRun).Converged()) << path;

        Network fromPlan = entered;
        FindLoopsFromPlan(fromPlan);
        EXPECT_EQ(fromPlan.loopCount, entered.loopCount) << path;
        BalancedStartingFlows(fromPlan);
        // Node 1, the reference node, is not held to this bound; the other nodes may miss by half
        // a last bit at most.
        for (int n = 2; n <= fromPlan.nodeCount; ++n)
            EXPECT_LE(ImbalanceInLastBits(fromPlan, n), 0.5) << path << " node " << n;
        ScriptedAnalysis check;
        EXPECT_EQ(CheckInputConsistency(fromPlan, check, check), CheckResult::Passed) << path;
        EXPECT_EQ(check.findings.size(), 0u) << path;
        ScriptedAnalysis planRun;
        ASSERT_TRUE(HardyCross(fromPlan, planRun, planRun).Converged()) << path;
        // The tolerance hangs on the largest flow of the design, not on each pipe's own, so a pipe
        // that carries almost nothing is not held to an impossibly small difference. With a
        // largest flow of 5 each pipe may differ by 0.005.
        float largest = 0;
        for (int p = 1; p <= entered.pipeCount; ++p)
            largest = std::max(largest, std::fabs(byHand.pipes[p].calculatedFlow));
        for (int p = 1; p <= entered.pipeCount; ++p)
            EXPECT_NEAR(fromPlan.pipes[p].calculatedFlow, byHand.pipes[p].calculatedFlow,
                        1e-3 * largest)
                << path << " pipe " << p;
    }
}

// A loop found from a drawn plan runs clockwise: the square 1 (0,1) 2 (1,1)
// 3 (1,0) 4 (0,0) goes 1 -> 2 -> 3 -> 4.
TEST(PlanLoops, ALoopOfADrawnPlanRunsClockwise) {
    Network net = EnglishNetwork(4);
    // Pipes 2 and 4 are entered against the clockwise walk, 3 to 2 and 1 to 4, so their loop
    // entries must come out negative.
    AddPipe(net, 1, 2);
    AddPipe(net, 3, 2);
    AddPipe(net, 3, 4);
    AddPipe(net, 1, 4);
    // Row 0 is a filler, as nodes count from 1.
    const float place[][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int n = 1; n <= 4; ++n) {
        net.nodes[n].x = place[n][0];
        net.nodes[n].y = place[n][1];
    }
    FindLoopsFromPlan(net);
    ASSERT_EQ(net.loopCount, 1);
    const Loop& loop = net.loops[1];
    ASSERT_EQ(loop.entryCount, 4);
    // Around from whichever pipe it starts at: 1, -2, 3, -4 in turn.
    int start = 1;
    // Entries are signed pipe numbers, so the magnitude is compared.
    while (std::fabs(loop.entries[start]) != 1)
        ++start;
    const float clockwise[] = {1, -2, 3, -4};
    // Wraps round the 1-based entries: from start 3 the slots read are 3, 4, 1, 2.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(loop.entries[(start - 1 + i) % 4 + 1], clockwise[i]) << i;
}

// A branch to a dead end and parallel pipes: the branch is in no loop, the two
// pipes between the same nodes make a loop of their own.
TEST(PlanLoops, BranchesAreInNoLoopAndParallelPipesMakeOne) {
    Network net = EnglishNetwork(4);
    AddPipe(net, 1, 2);
    AddPipe(net, 2, 3);
    AddPipe(net, 3, 1);
    AddPipe(net, 2, 4);  // the branch
    AddPipe(net, 1, 2);  // beside pipe 1
    FindLoopsFromPlan(net);
    // A connected network has pipes - nodes + 1 independent loops, here 5 - 4 + 1 = 2.
    ASSERT_EQ(net.loopCount, 2);
    for (int k = 1; k <= 2; ++k)
        for (int e = 1; e <= net.loops[k].entryCount; ++e)
            EXPECT_NE(std::fabs(net.loops[k].entries[e]), 4) << k;
    // The supply equals the draw, and node 4 hangs on the branch alone, so pipe 4 has to start
    // with the full 3: no loop correction could put it right later.
    net.nodes[1].inflow = 3;
    net.nodes[4].inflow = -3;
    BalancedStartingFlows(net);
    ScriptedAnalysis check;
    EXPECT_EQ(CheckInputConsistency(net, check, check), CheckResult::Passed);
    EXPECT_EQ(check.findings.size(), 0u);
}

TEST(PlanLoops, APlanWithoutLoopsGetsAnAlertNamingTheItems) {
    struct Case {
        const char* what;
        Network net;
        const char* words;
    };
    Network tree = EnglishNetwork(3);
    AddPipe(tree, 1, 2);
    AddPipe(tree, 2, 3);
    // Nodes 4 and 5 are joined to each other but not to node 1. Only node 5 gets an id, so the
    // alert must show both forms, with and without a name in brackets.
    Network apart = EnglishNetwork(5);
    AddPipe(apart, 1, 2);
    AddPipe(apart, 2, 3);
    AddPipe(apart, 3, 1);
    AddPipe(apart, 4, 5);
    apart.ids.nodes[5] = "J5";
    Network self = EnglishNetwork(3);
    AddPipe(self, 1, 2);
    AddPipe(self, 2, 3);
    AddPipe(self, 3, 1);
    AddPipe(self, 2, 2);
    // K3,3: nodes 1-3 each joined to nodes 4-6.
    Network k33 = EnglishNetwork(6);
    // Nine pipes on six nodes with no triangle exceed the 2 * 6 - 4 = 8 that a drawing without
    // crossings allows, so the alert has to list all nine.
    for (int a = 1; a <= 3; ++a)
        for (int b = 4; b <= 6; ++b)
            AddPipe(k33, a, b);
    // Without coordinates and with lengths as entered, the plan is to be drawn:
    // the drawing's own planarity test must lead to the same alert.
    Network undrawn = k33;
    undrawn.pipeLengths = PipeLengths::AsEntered;
    const Case cases[] = {
        {"tree", tree, "its pipes form a tree"},
        {"disconnected", apart, "no pipe path joins node 4, node 5 (J5) to node 1"},
        {"self-loop", self, "pipe 4 joins node 2 to itself"},
        {"K3,3", k33, "pipe 1, pipe 2, pipe 3, pipe 4, pipe 5, pipe 6, pipe 7, pipe 8, pipe 9"},
        {"K3,3 to be drawn", undrawn,
         "pipe 1, pipe 2, pipe 3, pipe 4, pipe 5, pipe 6, pipe 7, pipe 8, pipe 9"},
    };
    for (const Case& c : cases) {
        Network net = c.net;
        try {
            FindLoopsFromPlan(net);
            // Reached only if nothing was thrown; the comparison below still runs then.
            ADD_FAILURE() << c.what << ": no alert";
        } catch (const ImportRefusal& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(c.words), std::string::npos)
                << c.what << ": " << refusal.what();
        }
        EXPECT_EQ(net, c.net) << c.what;
    }
}

}  // namespace
}  // namespace pna
