/*
 * Runs HardyCross on textbook designs and a small square, and checks flows, heads, tolerance and
 * the ways a run can end. A refused run returns a SolveSummary whose end names what stopped it:
 * missing data, the consistency check, the lengths or continuity at the nodes. A failure in the
 * arithmetic comes out as a run-time error instead, whose code CodeOf reads. HardyCross works on
 * the caller's network in place, so tests of both kinds compare it with a copy taken before. The
 * solver tolerance is kept in that network and carries over to its next run.
 */
#include "hydraulics/hardy_cross.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "hydraulics/pipe_lengths.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"
#include "support/code_of.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::SquareNetwork;
using testing::TestDataPath;

// Published balanced flows (cfs) of the textbook networks. The program's
// constants (4.728, 1.85, 4.87) differ a little from the source's (4.73,
// 1.8519, 4.8704), so they agree to about 0.02 % of the largest flow.
constexpr double kPublishedAgreement = 0.00025;

// A run that must stop with `end` before its passes, after at least one
// finding, leaving the network as it was; returns its summary.
SolveSummary StoppedRun(Network& net, ScriptedAnalysis& run, SolveEnd end, const char* what) {
    // The whole network is compared, so a result, an entered value or a length changed by a
    // refused run shows up. A network with coordinates needs LengthsFromCoordinates applied before
    // it comes here, as a run stores those lengths. The checks are EXPECT ones because gtest's
    // ASSERT macros need a function returning void.
    const Network before = net;
    const SolveSummary summary = HardyCross(net, run, run);
    EXPECT_EQ(summary.end, end) << what;
    EXPECT_EQ(summary.passes, 0) << what;
    EXPECT_TRUE(run.passes.empty()) << what;
    EXPECT_FALSE(run.findings.empty()) << what;
    EXPECT_EQ(net, before) << what;
    return summary;
}

struct WorkedExample {
    const char* file;
    std::vector<double> flows;
    double flowScale;  // cms per cfs for the Metric copy
};

TEST(HardyCross, WorkedExamplesAgreeWithThePublishedFlows) {
    const WorkedExample examples[] = {
        {"jeppson_2loop.pna", {6.8661, 3.8331, 0.63389, 3.1339, 3.0330, 0.53302, 4.4670}, 1},
        {"jeppson_3loop.pna",
         {5.7124, 2.8274, 0.25678, 2.7568, 2.8850, 0.38505, 4.6150, 3.5308},
         1},
        {"jeppson_2loop_metric.pna",
         {6.8661, 3.8331, 0.63389, 3.1339, 3.0330, 0.53302, 4.4670},
         1 / 35.31},
    };
    for (const WorkedExample& example : examples) {
        Network net = ReadDesign(TestDataPath(example.file));
        ScriptedAnalysis run;
        const SolveSummary summary = HardyCross(net, run, run);
        EXPECT_TRUE(summary.Converged()) << example.file;
        EXPECT_GT(summary.passes, 1) << example.file;
        EXPECT_TRUE(run.findings.empty()) << example.file;
        EXPECT_EQ(run.events.at(0), "check passed");
        // Pipe 1 has the largest flow in each list and sets one absolute margin for the whole
        // network: 0.00025 x 6.8661 is about 0.0017 cfs. In the Metric copy that flow is 6.8661 /
        // 35.31, about 0.1945 cms, and the margin shrinks with it.
        const double largest = example.flows[0] * example.flowScale;
        for (std::size_t p = 0; p < example.flows.size(); ++p) {
            EXPECT_NEAR(net.pipes[static_cast<int>(p) + 1].calculatedFlow,
                        example.flows[p] * example.flowScale, kPublishedAgreement * largest)
                << example.file << " pipe " << p + 1;
        }
    }
}

TEST(HardyCross, TwoLoopHeadLossesAndHeads) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    ScriptedAnalysis run;
    HardyCross(net, run, run);
    // The head-loss form (4.72, 2.63 x 1.85) gives a little more than the source.
    EXPECT_NEAR(net.pipes[1].headLoss, 73.15, 0.05);
    EXPECT_NEAR(net.pipes[5].headLoss, 115.96, 0.05);
    // Node 1 is the reference and keeps its 300. Node 2 gets that less the loss of pipe 1, about
    // 300 - 73.15 = 226.85, and the comparison can be exact because the stored loss is the one
    // subtracted.
    EXPECT_EQ(net.nodes[1].pressureHead, 300);
    EXPECT_EQ(net.nodes[2].pressureHead, 300 - net.pipes[1].headLoss);
    for (int n = 1; n <= net.nodeCount; ++n)
        EXPECT_EQ(net.nodes[n].totalHead, net.nodes[n].pressureHead) << n;  // elevations 0
    for (int p = 1; p <= net.pipeCount; ++p)
        EXPECT_NEAR(net.pipes[p].length, std::round(net.pipes[p].length), 0.006);
}

TEST(HardyCross, MetricRunReturnsTheEnteredValuesInMetric) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop_metric.pna"));
    const Network entered = net;
    ScriptedAnalysis run;
    HardyCross(net, run, run);
    for (int p = 1; p <= net.pipeCount; ++p) {
        EXPECT_NEAR(net.pipes[p].assumedFlow, entered.pipes[p].assumedFlow,
                    2e-7 * std::fabs(entered.pipes[p].assumedFlow))
            << p;
        EXPECT_NEAR(net.pipes[p].diameter, entered.pipes[p].diameter, 2e-6) << p;
    }
    Network english = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // Reusing the recorder does no harm, as the values compared below come from the two networks.
    // A foot is 0.3048 m, so pipe 1's loss of about 73.15 ft should come out near 22.3 m.
    HardyCross(english, run, run);
    // The Metric file is the English network to 4 or 5 digits.
    EXPECT_NEAR(net.pipes[1].headLoss, english.pipes[1].headLoss * 0.3048,
                0.001 * net.pipes[1].headLoss);
    EXPECT_NEAR(net.nodes[6].pressureHead, english.nodes[6].pressureHead * 0.3048,
                0.001 * net.nodes[6].pressureHead);
    EXPECT_NEAR(net.nodes[6].inflow, entered.nodes[6].inflow, 1e-7);
}

TEST(HardyCross, BalancedAssumedFlowsEndAfterOnePass) {
    // Equal pipes and equal flows both ways round: the head sum is exactly 0.
    Network net = SquareNetwork();
    for (int p = 1; p <= 4; ++p)
        net.pipes[p].assumedFlow = 5;
    ScriptedAnalysis run;
    EXPECT_EQ(HardyCross(net, run, run).passes, 1);
    ASSERT_EQ(run.passes.size(), 1u);
    EXPECT_EQ(run.passes[0].pass, 1);
    // One pass is the least a finished run can take, because the correction held against the
    // tolerance comes out of a pass.
    EXPECT_LE(run.passes[0].correction, 1e-5);
    EXPECT_EQ(net.pipes[1].calculatedFlow, 5);
    EXPECT_EQ(run.events,
              (std::vector<std::string>{"check passed", "flows started", "flows balanced after 1",
                                        "solve done after 1"}));
}

TEST(HardyCross, ToleranceDoublesAfterPass49AndStaysRaised) {
    Network net = ReadDesign(TestDataPath("capacity_grid.pna"));  // takes 50 passes
    ScriptedAnalysis run;
    const SolveSummary summary = HardyCross(net, run, run);
    ASSERT_EQ(summary.passes, 50);
    ASSERT_EQ(run.passes.size(), 50u);
    for (int pass = 1; pass <= 50; ++pass)
        EXPECT_EQ(run.passes[pass - 1].pass, pass);
    // Index 48 is pass 49. Its correction of 2.22e-5 is above 1e-5, so another pass follows with
    // the tolerance doubled to 2e-5. There 1.88e-5 is small enough and the run ends, though the
    // old limit would have kept it going.
    EXPECT_EQ(run.passes[48].tolerance, 1e-5f);
    EXPECT_NEAR(run.passes[48].correction, 0.222e-4, 0.0005e-4);
    EXPECT_EQ(run.passes[49].tolerance, 2e-5f);
    EXPECT_NEAR(run.passes[49].correction, 0.188e-4, 0.0005e-4);
    EXPECT_EQ(summary.lastCorrection, run.passes[49].correction);
    EXPECT_EQ(summary.startTolerance, 1e-5f);
    EXPECT_EQ(summary.endTolerance, 2e-5f);
    EXPECT_TRUE(summary.ToleranceRaised());
    EXPECT_EQ(net.units.SolverTolerance, 2e-5f);
    // The next run starts from the raised value: with it the grid settles a pass sooner.
    Network again = ReadDesign(TestDataPath("capacity_grid.pna"));
    // The design is read afresh so that both runs start from the same flows and differ in the
    // tolerance alone.
    again.units.SolverTolerance = net.units.SolverTolerance;
    ScriptedAnalysis second;
    const SolveSummary fewer = HardyCross(again, second, second);
    EXPECT_LT(fewer.passes, summary.passes);
    EXPECT_EQ(second.passes.at(0).tolerance, 2e-5f);
}

TEST(HardyCross, PreconditionsStopTheRunInOrder) {
    struct Case {
        const char* what;
        void (*change)(Network&);
        const char* alertStart;
    };
    // The second case has two faults and expects the pipe message, which fixes the order: pipe 1
    // is looked at before the loop count. The last case adds up to 0 + 1 - 1 + 0 = 0, so the sum
    // of the flows decides, even where single flows are not 0.
    const Case cases[] = {
        {"pipe 1 without C", [](Network& n) { n.pipes[1].hwC = 0; },
         "There is no pipe information"},
        {"pipe 1 without diameter, no loops",
         [](Network& n) {
             n.pipes[1].diameter = 0;
             n.loopCount = 0;
         },
         "There is no pipe information"},
        {"no loops", [](Network& n) { n.loopCount = 0; }, "There is no initial information"},
        {"flows adding up to 0",
         [](Network& n) {
             for (int p = 1; p <= 4; ++p)
                 n.pipes[p].assumedFlow = 0;
             n.pipes[2].assumedFlow = 1;
             n.pipes[3].assumedFlow = -1;
         },
         "There are no assumed flows"},
    };
    for (const Case& c : cases) {
        Network net = SquareNetwork();
        c.change(net);
        ScriptedAnalysis run;
        StoppedRun(net, run, SolveEnd::Precondition, c.what);
        ASSERT_EQ(run.findings.size(), 1u) << c.what;
        EXPECT_EQ(FindingText(run.findings[0]).rfind(c.alertStart, 0), 0u) << c.what;
        EXPECT_TRUE(run.events.empty()) << c.what;
    }
}

TEST(HardyCross, NegativeDiameterInPipe2LeavesNothingConverted) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop_metric.pna"));
    // The fault sits in pipe 2 so that pipe 1 comes before it; values of pipe 1 left in converted
    // units would show in the comparisons below.
    net.pipes[2].diameter = -25.4f;
    ScriptedAnalysis run;
    const Network before = [&] {
        // The expected state includes the lengths computed from coordinates, because the run
        // stores those before it fails.
        Network copy = net;
        ScriptedAnalysis quiet;
        LengthsFromCoordinates(copy, quiet);
        return copy;
    }();
    EXPECT_EQ(CodeOf([&] { HardyCross(net, run, run); }), IllegalFunctionCall);
    for (int p = 1; p <= net.pipeCount; ++p) {
        EXPECT_EQ(net.pipes[p].assumedFlow, before.pipes[p].assumedFlow) << p;
        EXPECT_EQ(net.pipes[p].length, before.pipes[p].length) << p;
        EXPECT_EQ(net.pipes[p].diameter, before.pipes[p].diameter) << p;
    }
    for (int n = 1; n <= net.nodeCount; ++n)
        EXPECT_EQ(net.nodes[n].inflow, before.nodes[n].inflow) << n;
}

TEST(HardyCross, ALoopWithoutFlowEndsInTheErrorReport) {
    Network net = SquareNetwork();
    // Pipes 5 and 6 run from 2 to 4 and back, so the new loop closes, and without flow they leave
    // the nodes in balance. Nothing refuses the run, and the loop's correction, a head sum divided
    // by a sum that is 0 without flow, raises the error.
    testing::AddPipe(net, 2, 4, 0);  // 5: a second loop of pipes all without flow
    testing::AddPipe(net, 4, 2, 0);  // 6
    testing::AddLoop(net, {5, 6});
    ScriptedAnalysis run;
    EXPECT_EQ(CodeOf([&] { HardyCross(net, run, run); }), DivisionByZero);
}

// What the user entered, as a run may not change it: the whole network but
// the results (and the lengths the run computes from coordinates).
Network WithResultsOf(Network entered, const Network& solved) {
    for (int p = 1; p <= entered.pipeCount; ++p) {
        entered.pipes[p].calculatedFlow = solved.pipes[p].calculatedFlow;
        entered.pipes[p].headLoss = solved.pipes[p].headLoss;
    }
    // Starts at node 2 because node 1's pressure head is entered as the reference; leaving it out
    // makes a run that changes it fail the comparison. Its total head is computed, so the next
    // loop starts at 1.
    for (int n = 2; n <= entered.nodeCount; ++n)
        entered.nodes[n].pressureHead = solved.nodes[n].pressureHead;
    for (int n = 1; n <= entered.nodeCount; ++n)
        entered.nodes[n].totalHead = solved.nodes[n].totalHead;
    return entered;
}

TEST(HardyCross, ARunChangesNoEnteredValueToTheLastBit) {
    for (const char* file : {"jeppson_2loop_metric.pna", "jeppson_2loop.pna"}) {
        for (const bool coordinates : {false, true}) {
            Network net = ReadDesign(TestDataPath(file));
            for (int n = 1; n <= net.nodeCount; ++n) {
                // Multiples of 0.3 have no exact binary form, so converting them to other units
                // and back could change the last bit, which the comparison with == would catch.
                net.nodes[n].elevation = 0.3f * static_cast<float>(n);
                net.nodes[n].pressureIncrease = n == 4 ? 1.7f : 0;
                if (!coordinates) net.nodes[n].x = net.nodes[n].y = 0;
            }
            ScriptedAnalysis quiet;
            LengthsFromCoordinates(net, quiet);  // the lengths a run stores
            const Network entered = net;
            ScriptedAnalysis run;
            ASSERT_TRUE(HardyCross(net, run, run).Converged()) << file;
            EXPECT_EQ(net, WithResultsOf(entered, net)) << file << " " << coordinates;
            // A second run starts from the same values and so ends with the same bits.
            const Network first = net;
            // This run begins with the first one's results in place; equal bits show that they do
            // not feed into the solution.
            HardyCross(net, run, run);
            EXPECT_EQ(net, first) << file << " " << coordinates;
        }
    }
}

TEST(HardyCross, AssumedFlowsThatBreakContinuityAreRefusedBeforeThePasses) {
    struct Case {
        const char* what;
        void (*change)(Network&);
        int node;
        float imbalance;
    };
    // Node 1 takes in 10 and the file's flows send out 5 by pipe 1 and 5 elsewhere, so 6 in pipe 1
    // gives 10 - 6 - 5 = -1.
    const Case cases[] = {
        {"pipe 1 carries 6 of node 1's 10", [](Network& n) { n.pipes[1].assumedFlow = 6; }, 1, -1},
        {"a supply node without a pipe",
         [](Network& n) {
             // Node 7 supplies 2 and node 5 takes 2 more, so the inflows still add up to 0 and the
             // consistency check lets the network through. Without a pipe the 2 cannot leave node
             // 7: node 5 is 2 short, node 7 has 2 over, and the finding names the lower number.
             n.nodeCount = 7;
             n.nodes[7].inflow = 2;
             n.nodes[5].inflow -= 2;
         },
         5, -2},
    };
    for (const Case& c : cases) {
        Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
        c.change(net);
        // Storing the lengths now keeps the run's own length step from changing the network that
        // StoppedRun compares.
        ScriptedAnalysis quiet;
        LengthsFromCoordinates(net, quiet);
        ScriptedAnalysis run;
        StoppedRun(net, run, SolveEnd::Continuity, c.what);
        ASSERT_EQ(run.findings.size(), 1u) << c.what;
        const auto& finding = std::get<AssumedFlowsUnbalanced>(run.findings[0]);
        EXPECT_EQ(finding.node, c.node) << c.what;
        EXPECT_NEAR(finding.imbalance, c.imbalance, 1e-5) << c.what;
        EXPECT_EQ(std::find(run.events.begin(), run.events.end(), "flows started"),
                  run.events.end())
            << c.what;
    }
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    net.pipes[1].assumedFlow = 6;
    ScriptedAnalysis run;
    HardyCross(net, run, run);
    EXPECT_EQ(run.FindingTexts().at(0),
              "The assumed flows do not balance at node  1:|its inflow plus flows in less flows "
              "out|is -1 cfs. Please use <Calculate> ,|<Assumed Flows> to make balanced flows.");
}

TEST(HardyCross, AssumedFlowsWithinTheInflowToleranceAreSolvedAsEver) {
    // 0.0009 of node 1's 10 cfs is within 0.0001 of the largest inflow.
    for (const float flow : {5.0f, 5.0009f, 4.9991f}) {
        Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
        net.pipes[1].assumedFlow = flow;
        ScriptedAnalysis run;
        EXPECT_TRUE(HardyCross(net, run, run).Converged()) << flow;
        EXPECT_TRUE(run.findings.empty()) << flow;
    }
}

TEST(HardyCross, AFailedRunLeavesTheResultsOfTheRunBefore) {
    struct Case {
        const char* what;
        bool metric;
        void (*spoil)(Network&);
        int code;
    };
    const auto negativeDiameter = [](Network& n) { n.pipes[2].diameter = -10; };
    const auto loopWithoutFlow = [](Network& n) {
        testing::AddPipe(n, 2, 4, 0);  // a second loop of pipes all without flow
        testing::AddPipe(n, 4, 2, 0);
        testing::AddLoop(n, {5, 6});
    };
    const Case cases[] = {
        {"a failing resistance", false, negativeDiameter, IllegalFunctionCall},
        {"a failing resistance in Metric", true, negativeDiameter, IllegalFunctionCall},
        {"a failing pass", false, loopWithoutFlow, DivisionByZero},
        {"a failing pass in Metric", true, loopWithoutFlow, DivisionByZero},
    };
    for (const Case& c : cases) {
        Network net = SquareNetwork();
        if (c.metric) net.units.UnitSystem = "Metric";
        ScriptedAnalysis run;
        // The first run converges and fills in the results, and the fault is added afterwards. The
        // copy in before thus holds real results beside the fault, and the failing run must leave
        // both alone.
        ASSERT_TRUE(HardyCross(net, run, run).Converged()) << c.what;
        c.spoil(net);
        const Network before = net;
        EXPECT_EQ(CodeOf([&] { HardyCross(net, run, run); }), c.code) << c.what;
        EXPECT_EQ(net, before) << c.what;
    }
}

TEST(HardyCross, RunsStoppedByAFindingSayWhyAndChangeNoResult) {
    struct Case {
        const char* what;
        void (*change)(Network&);
        SolveEnd end;
    };
    const Case cases[] = {
        {"no assumed flows",
         [](Network& n) {
             n.pipes[1].assumedFlow = n.pipes[4].assumedFlow = 0;
             n.pipes[2].assumedFlow = n.pipes[3].assumedFlow = 0;
         },
         SolveEnd::Precondition},
        {"a loop that does not close, its finding closed",
         [](Network& n) { std::swap(n.pipes[2].fromNode, n.pipes[2].toNode); }, SolveEnd::Check},
        {"a loop entry naming no pipe", [](Network& n) { n.loops[1].entries[2] = 9; },
         SolveEnd::Check},
        {"a pipe without a length", [](Network& n) { n.pipes[3].length = 0; }, SolveEnd::Lengths},
        {"unbalanced assumed flows", [](Network& n) { n.pipes[2].assumedFlow = 7; },
         SolveEnd::Continuity},
    };
    for (const Case& c : cases) {
        Network net = SquareNetwork();
        // These two values are set by hand, so a run that cleared or rewrote results before being
        // refused would lose them and fail the comparison in StoppedRun.
        net.pipes[1].calculatedFlow = 1.25f;  // results of an earlier run
        net.nodes[3].pressureHead = 42;
        c.change(net);
        ScriptedAnalysis run;
        const SolveSummary summary = StoppedRun(net, run, c.end, c.what);
        EXPECT_FALSE(summary.Converged()) << c.what;
        // The tolerance is raised between passes, and a refused run makes none.
        EXPECT_EQ(summary.startTolerance, summary.endTolerance) << c.what;
    }
}

}  // namespace
}  // namespace pna
