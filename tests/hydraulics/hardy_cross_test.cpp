#include "hydraulics/hardy_cross.hpp"

#include <gtest/gtest.h>

#include <cmath>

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
constexpr double PublishedAgreement = 0.00025;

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
        const double largest = example.flows[0] * example.flowScale;
        for (std::size_t p = 0; p < example.flows.size(); ++p) {
            EXPECT_NEAR(net.pipes[static_cast<int>(p) + 1].calculatedFlow,
                        example.flows[p] * example.flowScale, PublishedAgreement * largest)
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
        const Network before = net;
        ScriptedAnalysis run;
        const SolveSummary summary = HardyCross(net, run, run);
        EXPECT_EQ(summary.end, SolveEnd::Precondition) << c.what;
        EXPECT_EQ(summary.passes, 0) << c.what;
        ASSERT_EQ(run.findings.size(), 1u) << c.what;
        EXPECT_EQ(FindingText(run.findings[0]).rfind(c.alertStart, 0), 0u) << c.what;
        EXPECT_TRUE(run.events.empty()) << c.what;
        EXPECT_EQ(net.pipes[2].calculatedFlow, before.pipes[2].calculatedFlow) << c.what;
    }
}

TEST(HardyCross, NegativeDiameterInPipe2LeavesNothingConverted) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop_metric.pna"));
    net.pipes[2].diameter = -25.4f;
    ScriptedAnalysis run;
    const Network before = [&] {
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
    testing::AddPipe(net, 2, 4, 0);  // 5: a second loop of pipes all without flow
    testing::AddPipe(net, 4, 2, 0);  // 6
    testing::AddLoop(net, {5, 6});
    ScriptedAnalysis run;
    EXPECT_EQ(CodeOf([&] { HardyCross(net, run, run); }), DivisionByZero);
}

}  // namespace
}  // namespace pna
