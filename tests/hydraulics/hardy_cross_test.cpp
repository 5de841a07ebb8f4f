#include "hydraulics/hardy_cross.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/fake_hydraulics_ui.hpp"
#include "hydraulics/pipe_lengths.hpp"
#include "hydraulics/small_networks.hpp"
#include "support/code_of.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::FakeHydraulicsUi;
using testing::ReadDesign;
using testing::SquareNetwork;
using testing::TestDataPath;

constexpr int16_t RunMode = 0;
constexpr int16_t StepMode = -1;
constexpr const char* NoInconsistencies = "There are no inconsistencies found in your input data.";

// Published balanced flows (cfs) of the textbook networks. The program's
// constants (4.728, 1.85, 4.87) differ a little from the source's (4.73,
// 1.8519, 4.8704), so they agree to about 0.02 % of the largest flow.
constexpr double PublishedAgreement = 0.00025;

// The progress lines the screen showed, in order.
std::vector<std::string> IterationLines(const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    for (const std::string& row : rows) {
        if (row.find("ITERATION") != std::string::npos) lines.push_back(row);
    }
    return lines;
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
        FakeHydraulicsUi ui;
        const int passes = HardyCross(net, ui, RunMode);
        EXPECT_GT(passes, 1) << example.file;
        ASSERT_EQ(ui.alerts.size(), 1u) << example.file;
        EXPECT_EQ(ui.alerts[0].text, NoInconsistencies);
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
    FakeHydraulicsUi ui;
    HardyCross(net, ui, RunMode);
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
    FakeHydraulicsUi ui;
    HardyCross(net, ui, RunMode);
    for (int p = 1; p <= net.pipeCount; ++p) {
        EXPECT_NEAR(net.pipes[p].assumedFlow, entered.pipes[p].assumedFlow,
                    2e-7 * std::fabs(entered.pipes[p].assumedFlow))
            << p;
        EXPECT_NEAR(net.pipes[p].diameter, entered.pipes[p].diameter, 2e-6) << p;
    }
    Network english = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    HardyCross(english, ui, RunMode);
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
    FakeHydraulicsUi ui;
    EXPECT_EQ(HardyCross(net, ui, RunMode), 1);
    const auto lines = IterationLines(ui.shown);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 17), "    ITERATION   1");
    EXPECT_EQ(net.pipes[1].calculatedFlow, 5);
    EXPECT_EQ(ui.redraws, 2);
}

TEST(HardyCross, ToleranceDoublesAfterPass49AndStaysRaised) {
    Network net = ReadDesign(TestDataPath("capacity_grid.pna"));  // takes 50 passes
    FakeHydraulicsUi ui;
    const int passes = HardyCross(net, ui, RunMode);
    ASSERT_EQ(passes, 50);
    const auto lines = IterationLines(ui.shown);
    ASSERT_EQ(lines.size(), 50u);
    // The correlation is a 64-bit value: its exponent letter is D.
    EXPECT_EQ(lines[48], "    ITERATION  49 TOLERANCE: 0.100E-04 CORRELATION 0.222D-04");
    EXPECT_EQ(lines[49], "    ITERATION  50 TOLERANCE: 0.200E-04 CORRELATION 0.188D-04");
    EXPECT_EQ(net.units.SolverTolerance, 2e-5f);
    // The next run starts from the raised value: with it the grid settles a pass sooner.
    Network again = ReadDesign(TestDataPath("capacity_grid.pna"));
    again.units.SolverTolerance = net.units.SolverTolerance;
    FakeHydraulicsUi ui2;
    const int fewer = HardyCross(again, ui2, RunMode);
    EXPECT_LT(fewer, passes);
    EXPECT_NE(IterationLines(ui2.shown).at(0).find("TOLERANCE: 0.200E-04"), std::string::npos);
}

TEST(HardyCross, StepModeWaitsAfterEveryPassAndTheLast) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    FakeHydraulicsUi ui;
    ui.progressDue = false;  // step mode shows every pass all the same
    const int passes = HardyCross(net, ui, StepMode);
    EXPECT_EQ(ui.keyWaits, passes);
    ASSERT_EQ(ui.waits.size(), static_cast<std::size_t>(passes));
    for (int pass = 1; pass <= passes; ++pass) {
        EXPECT_NE(ui.waits[pass - 1].find("ITERATION " + std::string(pass < 10 ? "  " : " ") +
                                          std::to_string(pass)),
                  std::string::npos)
            << ui.waits[pass - 1];
    }
}

TEST(HardyCross, RunModeFormatsOnlyTheLinesThatAreShown) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    FakeHydraulicsUi ui;
    ui.progressDue = false;
    const int passes = HardyCross(net, ui, RunMode);
    EXPECT_EQ(ui.keyWaits, 0);
    const auto lines = IterationLines(ui.shown);
    ASSERT_EQ(lines.size(), 1u);  // the last line only
    EXPECT_NE(lines[0].find("ITERATION   " + std::to_string(passes)), std::string::npos);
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
        FakeHydraulicsUi ui;
        EXPECT_EQ(HardyCross(net, ui, RunMode), 0) << c.what;
        ASSERT_EQ(ui.alerts.size(), 1u) << c.what;
        EXPECT_EQ(ui.alerts[0].text.rfind(c.alertStart, 0), 0u) << c.what;
        EXPECT_EQ((std::vector{ui.alerts[0].row1, ui.alerts[0].col1, ui.alerts[0].row2,
                               ui.alerts[0].col2}),
                  (std::vector{9, 10, 15, 70}));
        EXPECT_EQ(net.pipes[2].calculatedFlow, before.pipes[2].calculatedFlow) << c.what;
    }
}

TEST(HardyCross, NegativeDiameterInPipe2LeavesNothingConverted) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop_metric.pna"));
    net.pipes[2].diameter = -25.4f;
    FakeHydraulicsUi ui;
    const Network before = [&] {
        Network copy = net;
        FakeHydraulicsUi quiet;
        LengthsFromCoordinates(copy, quiet);
        return copy;
    }();
    EXPECT_EQ(CodeOf([&] { HardyCross(net, ui, RunMode); }), IllegalFunctionCall);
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
    FakeHydraulicsUi ui;
    EXPECT_EQ(CodeOf([&] { HardyCross(net, ui, RunMode); }), DivisionByZero);
}

}  // namespace
}  // namespace pna
