#include "hydraulics/consistency_check.hpp"

#include <gtest/gtest.h>

#include "hydraulics/fake_hydraulics_ui.hpp"
#include "hydraulics/small_networks.hpp"

namespace pna {
namespace {

using testing::AddLoop;
using testing::AddPipe;
using testing::FakeHydraulicsUi;
using testing::RecordedAlert;
using testing::SquareNetwork;

constexpr const char* NoInconsistencies = "There are no inconsistencies found in your input data.";

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

TEST(ConsistencyCheck, ACleanNetworkShowsOnlyTheAllClear) {
    Network net = SquareNetwork();
    FakeHydraulicsUi ui;
    EXPECT_EQ(CheckInputConsistency(net, ui), 0);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].text, NoInconsistencies);
    EXPECT_EQ(ui.alerts[0].row2, 12);
}

TEST(ConsistencyCheck, InflowsMustBeEnteredAndBalanceWithinOneTenThousandth) {
    struct Case {
        std::vector<float> inflows;
        int status;
        const char* alertStart;
    };
    const Case cases[] = {
        {{10, -4, -5.9995f, 0}, 0, NoInconsistencies},
        {{10, -4, -5.99f, 0}, -1, "Your Node Inflow and Outflow do not balance|"},
        {{0, -4, 0, -1}, -1, "Your Node Inflows have not been entered.|"},
        {{0, 0, 0, 0}, -1, "Your Node Inflows have not been entered.|"},
    };
    for (const Case& c : cases) {
        Network net = SquareNetwork();
        for (int n = 1; n <= 4; ++n)
            net.nodes[n].inflow = c.inflows[n - 1];
        FakeHydraulicsUi ui;
        EXPECT_EQ(CheckInputConsistency(net, ui), c.status) << c.alertStart;
        ASSERT_EQ(ui.alerts.size(), 1u) << c.alertStart;
        EXPECT_TRUE(StartsWith(ui.alerts[0].text, c.alertStart)) << ui.alerts[0].text;
    }
    Network net = SquareNetwork();
    net.nodes[3].inflow = -9.99f;
    FakeHydraulicsUi ui;
    CheckInputConsistency(net, ui);
    const std::string& text = ui.alerts.at(0).text;
    EXPECT_TRUE(text.ends_with(" Feet^3/second.")) << text;
    EXPECT_NE(text.find("|is = "), std::string::npos) << text;
}

TEST(ConsistencyCheck, NodeOneIsSwappedWithTheLastSupplyNodeOnCorrect) {
    for (const int answer : {0, 1, 2}) {
        Network net = testing::EnglishNetwork(7);
        for (int n = 1; n < 7; ++n)
            AddPipe(net, n, n + 1);
        AddPipe(net, 7, 1);
        AddLoop(net, {1, 2, 3, 4, 5, 6, 7});
        net.nodes[1].inflow = -3;
        net.nodes[4].inflow = 1;
        net.nodes[7].inflow = 2;
        net.nodes[7].elevation = 77;
        FakeHydraulicsUi ui;
        ui.answers = {answer};
        const int16_t status = CheckInputConsistency(net, ui);
        const RecordedAlert& alert = ui.alerts.at(0);
        EXPECT_TRUE(alert.text.ends_with("|Node 1 and Node  7")) << alert.text;
        EXPECT_EQ(alert.label1, "Cancel");
        EXPECT_EQ(alert.label2, "Correct");
        EXPECT_EQ(alert.row2, 16);
        if (answer == 2) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(net.nodes[1].inflow, 2);
            EXPECT_EQ(net.nodes[1].elevation, 77);
            EXPECT_EQ(net.nodes[7].inflow, -3);
            EXPECT_EQ(net.pipes[7].toNode, 7);  // the loop runs on the renumbered nodes
            EXPECT_EQ(ui.alerts.back().text, NoInconsistencies);
        } else {
            EXPECT_EQ(status, -1);
            EXPECT_EQ(net.nodes[1].inflow, -3);
            EXPECT_EQ(ui.alerts.size(), 1u);
        }
    }
}

// Two squares side by side sharing pipe 3 (2 -> 5): loops 1 2 ... and 3 ...
Network TwoLoops(float sharedInSecond) {
    Network net = testing::EnglishNetwork(6);
    AddPipe(net, 1, 2);  // 1
    AddPipe(net, 4, 1);  // 2
    AddPipe(net, 2, 5);  // 3 shared
    AddPipe(net, 5, 4);  // 4
    AddPipe(net, 2, 3);  // 5
    AddPipe(net, 3, 6);  // 6
    AddPipe(net, 6, 5);  // 7
    AddLoop(net, {1, 3, 4, 2});
    AddLoop(net, {5, 6, 7, sharedInSecond});
    net.nodes[1].inflow = 1;
    net.nodes[6].inflow = -1;
    return net;
}

TEST(ConsistencyCheck, ASharedPipeOfOneSignIsFlippedInTheChosenLoop) {
    for (const int answer : {0, 1, 2, 3}) {
        Network net = TwoLoops(3);
        FakeHydraulicsUi ui;
        ui.answers = {answer};
        const int16_t status = CheckInputConsistency(net, ui);
        const RecordedAlert& alert = ui.alerts.at(0);
        EXPECT_EQ(alert.text,
                  "Pipe  3 is inconsistent in sign|between loop  1 and  2.|You can switch the "
                  "sign in either loop|or cancel and return to modify your design.|");
        EXPECT_EQ((std::vector{alert.label1, alert.label2, alert.label3}),
                  (std::vector<std::string>{"Cancel", "Change Loop  1", "Change Loop  2"}));
        EXPECT_EQ((std::vector{alert.row1, alert.col1, alert.row2, alert.col2}),
                  (std::vector{9, 5, 16, 75}));
        EXPECT_EQ(status, answer >= 2 ? 0 : -1) << answer;
        EXPECT_EQ(net.loops[1].entries[2], answer == 2 ? -3 : 3);
        EXPECT_EQ(net.loops[2].entries[4], answer == 3 ? -3 : 3);
    }
}

TEST(ConsistencyCheck, APipeInThreeLoopsIsComparedWithTheLastOtherLoop) {
    Network net = TwoLoops(-3);
    AddLoop(net, {3, 5});  // a third listing of pipe 3, same sign as loop 1
    FakeHydraulicsUi ui;
    CheckInputConsistency(net, ui);
    EXPECT_EQ(ui.alerts.at(0).label3, "Change Loop  3");
}

TEST(ConsistencyCheck, OneChainAlertPerBrokenJointIncludingTheLastToTheFirst) {
    Network net = SquareNetwork();
    net.loops[1].entries[3] = -4;  // 1 2 -3 -4 listed as 1 2 -4 -3
    net.loops[1].entries[4] = -3;
    FakeHydraulicsUi ui;
    ui.answers = {0, 1, 3};
    EXPECT_EQ(CheckInputConsistency(net, ui), -1);
    ASSERT_EQ(ui.alerts.size(), 3u);  // 2/-4, -4/-3 and -3 back to 1 are broken
    EXPECT_EQ(ui.alerts[0].text,
              "It has been determined that in Loop  1|That pipe  2 or Pipe  4 is "
              "inconsistent|You should either change the sign of the pipe in loop "
              "information|or switch the to and from nodes in pipe information||Going Clockwise "
              "around loop gives pipes:|  1    2   -4   -3  |Pipe -   2 Source Node:  2  "
              "Destination Node:  3|Pipe -   4 Source Node:  1  Destination Node:  4");
    EXPECT_TRUE(ui.alerts[2].text.ends_with(
        "|Pipe -   3 Source Node:  4  Destination Node:  3|Pipe -   1 Source Node:  1  "
        "Destination Node:  2"))
        << ui.alerts[2].text;
    EXPECT_EQ((std::vector{ui.alerts[0].label1, ui.alerts[0].label2, ui.alerts[0].label3}),
              (std::vector<std::string>{"Edit Pipes", "Edit Loop", "Edit Both"}));
    EXPECT_EQ(
        (std::vector{ui.alerts[0].row1, ui.alerts[0].col1, ui.alerts[0].row2, ui.alerts[0].col2}),
        (std::vector{9, 5, 21, 75}));
    EXPECT_EQ(ui.edits,
              (std::vector<std::string>{"pipe 4", "pipe 3", "loop 1", "pipe 3", "pipe 1"}));
}

TEST(ConsistencyCheck, ChainAlertsClosedWithoutAButtonChangeNothing) {
    Network net = SquareNetwork();
    net.pipes[2].fromNode = 3;  // pipe 2 reversed
    net.pipes[2].toNode = 2;
    FakeHydraulicsUi ui;
    EXPECT_EQ(CheckInputConsistency(net, ui), 0);
    ASSERT_EQ(ui.alerts.size(), 3u);  // two joints, then the all-clear
    EXPECT_EQ(ui.alerts[2].text, NoInconsistencies);
    EXPECT_TRUE(ui.edits.empty());
}

}  // namespace
}  // namespace pna
