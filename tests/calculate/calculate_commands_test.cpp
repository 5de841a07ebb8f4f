/*
 * Drives the Calculate menu as a user would: a test queues its keys, runs a whole ProgramSession
 * and then examines the screens and the network that remain. WaitShowing finds a text among the
 * screens on which the program waited for a key, whereas the list of presented screens also holds
 * those that passed without a wait. Because each alert or form takes one wait, offsets from a
 * found index prove the order in which things appeared. All keys must be queued before Run, since
 * nothing can be typed while it is under way. Expected flows come from a textbook or from calling
 * the solver directly.
 */
#include "calculate/calculate_commands.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "shell/program_session.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ProgramSession;
using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

// The alert of a passed check, which comes before any calculation. Many tests use its wait index
// as their starting point.
constexpr const char* kNoInconsistencies = "There are no inconsistencies found in your input data.";
// Opens the menu; the letter queued after it picks the command.
const int kCalculate = AltKey('c');

// The published balanced flows (cfs) of the two-loop textbook network, and how
// closely the program's constants agree with the source's.
constexpr double kPublishedFlows[] = {6.8661, 3.8331, 0.63389, 3.1339, 3.0330, 0.53302, 4.4670};
// In cfs. The session tests allow ten times this, 0.0025 cfs.
constexpr double kPublishedAgreement = 0.00025;

// The progress line has a fixed row on the screen, so tests can compare it by column.
std::string ProgressRow(const CellScreen& screen) {
    return screen.RowText(13);
}

TEST(CalculateCommands, HardyCrossChecksBalancesAndShowsItsProgressThenTheMainScreen) {
    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    session.app.run.StepMode = true;  // the command sets run mode itself
    session.Keys({kCalculate, 'h', KeyEnter}).Run();

    const int alert = session.WaitShowing(kNoInconsistencies);
    ASSERT_GE(alert, 0);
    // In run mode the program does not stop on this line, so it has to be looked for among all
    // presented screens and not among the waits.
    const int progress = FirstShowing(session.terminal.presented, "ITERATION");
    ASSERT_GE(progress, 0);
    const std::string line = ProgressRow(session.terminal.presented[progress]);
    EXPECT_EQ(line.substr(0, 14), "    ITERATION ");
    // The label fills columns 0 to 13 and the pass number the next three, which are skipped here.
    // The 36 characters from column 17 on end with the leading "0." of the correction, whose
    // digits are left open.
    EXPECT_EQ(line.substr(17, 36), " TOLERANCE: 0.100E-04 CORRELATION 0.");
    // The next wait after the alert is already the main screen: the whole calculation ran without
    // asking for a key.
    const CellScreen& after = session.AtWait(alert + 1);
    EXPECT_FALSE(ScreenShows(after, "ITERATION"));
    EXPECT_FALSE(ScreenShows(after, kNoInconsistencies));
    EXPECT_EQ(after.At(2, 2).ch, 250);  // the dotted main screen is back
    EXPECT_FALSE(session.app.run.StepMode);
    for (int p = 1; p <= 7; ++p) {
        // The table starts at index 0 but the pipes at 1, hence p - 1.
        EXPECT_NEAR(session.app.net.pipes[p].calculatedFlow, kPublishedFlows[p - 1],
                    kPublishedAgreement * 10)
            << "pipe " << p;
    }
}

TEST(CalculateCommands, ANetworkEnteredBeforeAnyUnitChoiceBalances) {
    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // A default unit state replaces the one read from the file; the quantities themselves keep
    // their values.
    session.app.net.units = UnitState{};  // as at start-up: no system chosen
    session.Keys({kCalculate, 'h', KeyEnter}).Run();

    EXPECT_EQ(session.WaitShowing("error occurred"), -1);
    // Calculating must not choose a unit system on the user's behalf.
    EXPECT_EQ(session.app.net.units.UnitSystem, "");
    EXPECT_NEAR(session.app.net.pipes[1].calculatedFlow, kPublishedFlows[0],
                kPublishedAgreement * 10);
}

TEST(CalculateCommands, RunModeShowsTheLastPassOfTheRun) {
    Network expected = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    ScriptedAnalysis quiet;
    // The solver is called directly on a second copy to learn how many passes to expect, so the
    // number is not written down here.
    const int passes = HardyCross(expected, quiet, quiet).passes;
    // With a single pass the first and last progress lines would be the same, and the test would
    // prove nothing.
    ASSERT_GT(passes, 1);

    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    session.Keys({kCalculate, 'h', KeyEnter}).Run();
    std::string lastShown;
    for (const CellScreen& screen : session.terminal.presented) {
        // Overwritten by each match, so after the loop it holds the last progress line presented.
        if (ScreenShows(screen, "ITERATION")) lastShown = ProgressRow(screen);
    }
    char pass[8];
    std::snprintf(pass, sizeof pass, "%3d", passes);
    // The label with its space takes 10 characters and the padded number 3, together the 13
    // compared from column 4.
    EXPECT_EQ(lastShown.substr(4, 13), std::string("ITERATION ") + pass) << lastShown;
}

TEST(CalculateCommands, StepModeWaitsAfterEveryPassAndAfterTheLast) {
    Network expected = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    ScriptedAnalysis quiet;  // step mode waits for keys; the flows are the same
    const int passes = HardyCross(expected, quiet, quiet).passes;
    // At least two passes are needed to show a wait between them.
    ASSERT_GT(passes, 1);

    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    session.Keys({kCalculate, 's', KeyEnter});
    // One key for each pass. With too few the script would run out while the command is still
    // waiting.
    for (int k = 0; k < passes; ++k)
        session.Keys({'x'});
    session.Run();

    const int alert = session.WaitShowing(kNoInconsistencies);
    ASSERT_GE(alert, 0);
    // Pass k is the k-th wait after the alert, so a skipped or doubled wait shifts the numbers and
    // fails. The 29 characters are the label of 14, the number of 3 and the tolerance label of 12.
    for (int k = 1; k <= passes; ++k) {
        char expectedStart[40];
        std::snprintf(expectedStart, sizeof expectedStart, "    ITERATION %3d TOLERANCE: ", k);
        EXPECT_EQ(ProgressRow(session.AtWait(alert + k)).substr(0, 29), expectedStart) << k;
    }
    // The key after the last pass lets the heads follow; then the main screen.
    const CellScreen& after = session.AtWait(alert + passes + 1);
    EXPECT_FALSE(ScreenShows(after, "ITERATION"));
    EXPECT_TRUE(session.app.run.StepMode);
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(session.app.net.pipes[p].calculatedFlow, expected.pipes[p].calculatedFlow);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(session.app.net.nodes[n].totalHead, expected.nodes[n].totalHead);
}

TEST(CalculateCommands, ANegativeDiameterInPipeTwoEndsInTheErrorReport) {
    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // The consistency check does not object to this value, so the failure arises only once the
    // calculation has begun.
    session.app.net.pipes[2].diameter = -10;
    session.Keys({kCalculate, 'h', KeyEnter, KeyEnter}).Run();
    const int alert = session.WaitShowing(kNoInconsistencies);
    ASSERT_GE(alert, 0);
    // Directly after the alert, with no wait in between. The second Enter closes this report.
    EXPECT_EQ(session.WaitShowing("A code  5 error occurred"), alert + 1);
    EXPECT_EQ(session.AtWait(alert + 2).At(2, 2).ch, 250);
    // The menus have to be usable again after a failure and not only after a completed run.
    EXPECT_TRUE(session.app.menus.Enabled());
}

TEST(CalculateCommands, InconsistencyShowsItsFindingAndChangesNothing) {
    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // The inflows of the other nodes add up to 5, so -4 here leaves 5 - 4 = 1, the sum the alert
    // must report.
    session.app.net.nodes[6].inflow = -4;
    const Network before = session.app.net;
    session.Keys({kCalculate, 'i', KeyEnter}).Run();
    const int alert = session.WaitShowing("Your Node Inflow and Outflow do not balance");
    ASSERT_GE(alert, 0);
    EXPECT_TRUE(ScreenShows(session.AtWait(alert), "is =  1 Feet^3/second."));
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(session.app.net.pipes[p].assumedFlow, before.pipes[p].assumedFlow);
}

TEST(CalculateCommands, TheChainAlertsRepairsOpenThePipeForms) {
    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // Turning pipe 3 breaks its joints with pipe 2 and with pipe 4, so two alerts are due.
    std::swap(session.app.net.pipes[3].fromNode, session.app.net.pipes[3].toNode);
    // "Edit Pipes" on the first broken joint, both pipe forms left with Esc;
    // the second joint's alert closed without a button.
    session.Keys({kCalculate, 'i', KeyEnter, KeyEsc, KeyEsc, KeyEsc}).Run();
    const int first = session.WaitShowing("It has been determined that in Loop  1");
    ASSERT_GE(first, 0);
    EXPECT_TRUE(ScreenShows(session.AtWait(first), "That pipe  2 or Pipe  3 is inconsistent"));
    // The forms follow at once, in the order in which the alert names the pipes. The second joint
    // is reported only after both have been left.
    EXPECT_EQ(session.WaitShowing("Input Flow Information for Pipe 2"), first + 1);
    EXPECT_EQ(session.WaitShowing("Input Flow Information for Pipe 3"), first + 2);
    const int second = session.WaitShowing("That pipe  3 or Pipe  4 is inconsistent");
    EXPECT_EQ(second, first + 3);
    // With faults still in the network the message of a passed check may not appear.
    EXPECT_EQ(session.WaitShowing(kNoInconsistencies), -1);
}

TEST(CalculateCommands, AssumedFlowsWalkOnTheProgramsSequenceAndBalanceEveryNode) {
    Network first;
    // Each round builds a new session, so the second shows whether the walks depend on anything
    // left over from the first.
    for (int run = 0; run < 2; ++run) {
        ProgramSession session;
        session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
        // One Enter closes the alert of the check, the other the message that the assumptions were
        // made.
        session.Keys({kCalculate, 'a', KeyEnter, KeyEnter}).Run();
        const int alert = session.WaitShowing(kNoInconsistencies);
        ASSERT_GE(alert, 0);
        EXPECT_TRUE(ScreenShows(session.AtWait(alert + 1), "Flow Assumptions Made."));
        EXPECT_GE(FirstShowing(session.terminal.presented, "**** Following Pipe "), 0);
        const Network& net = session.app.net;
        for (int n = 1; n <= net.nodeCount; ++n) {
            // What enters a node from outside, less the flow in pipes that start there, plus the
            // flow in pipes that end there, must come to zero. The small allowance below covers
            // rounding.
            double balance = net.nodes[n].inflow;
            for (int p = 1; p <= net.pipeCount; ++p) {
                if (net.pipes[p].fromNode == n) balance -= net.pipes[p].assumedFlow;
                if (net.pipes[p].toNode == n) balance += net.pipes[p].assumedFlow;
            }
            EXPECT_NEAR(balance, 0, 0.002) << "node " << n;
        }
        if (run == 0) {
            first = net;
        } else {  // a fresh start repeats the same walks
            // Compared exactly: the random choices must repeat from the start, not merely give
            // another balanced set.
            for (int p = 1; p <= net.pipeCount; ++p)
                EXPECT_EQ(net.pipes[p].assumedFlow, first.pipes[p].assumedFlow) << p;
        }
    }
}

}  // namespace
}  // namespace pna

namespace pna {
namespace {

// Only the start of the alert. Its absence is how the tests recognise that no swap took place.
constexpr const char* kRecalculate = "You must recalculate your system to reflect";

// Swap Two Node Numbers with the two texts typed into its form.
void ScriptSwap(ProgramSession& session, const std::string& a, const std::string& b) {
    // Loads the design and queues the keys but does not run, so a test can still copy the network
    // as it was before the swap. Nodes 2, 3 and 4 get elevations of their own, since swapping
    // equal values would leave no trace.
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    session.app.net.nodes[2].elevation = 20;
    session.app.net.nodes[3].elevation = 30;
    session.app.net.nodes[4].elevation = 40;
    session.Keys({kCalculate, 'w'});
    session.terminal.Keys(a);
    session.Keys({KeyEnter});
    session.terminal.Keys(b);
    session.Keys({KeyEnter, KeyEnter, KeyEnter});
}

TEST(SwapTwoNodesCommand, RoundsHalvesToEvenAndSwapsThroughTheWholeNetwork) {
    struct Case {
        const char* a;
        const char* b;
        int swappedA, swappedB;
    };
    // 2.5 goes down to 2 and 3.5 up to 4, the even neighbour each time. Rounding halves up would
    // turn the first pair into 3 and 3, which swaps nothing.
    for (const Case& c : {Case{"2.5", "3", 2, 3}, Case{"3.5", "2", 4, 2}}) {
        ProgramSession session;
        ScriptSwap(session, c.a, c.b);
        // Copied after ScriptSwap has set the elevations and before the keys are played.
        const Network before = session.app.net;
        session.Run();
        EXPECT_GE(session.WaitShowing("Input Information for Node Swap"), 0);
        const int alert = session.WaitShowing(kRecalculate);
        ASSERT_GE(alert, 0) << c.a;
        EXPECT_TRUE(ScreenShows(session.AtWait(alert), "use <Calculate> <Hardy Cross>."));
        const Network& net = session.app.net;
        EXPECT_EQ(net.nodes[c.swappedA].elevation, before.nodes[c.swappedB].elevation);
        EXPECT_EQ(net.nodes[c.swappedB].elevation, before.nodes[c.swappedA].elevation);
        EXPECT_EQ(net.nodes[c.swappedA].x, before.nodes[c.swappedB].x);
        for (int p = 1; p <= net.pipeCount; ++p) {
            // The number a pipe end should have after the swap: either of the two nodes becomes
            // the other, and any further node keeps its number.
            auto renamed = [&](int node) {
                return node == c.swappedA ? c.swappedB : node == c.swappedB ? c.swappedA : node;
            };
            // Pipe ends are renumbered along with the node data, so every pipe still joins the
            // same places.
            EXPECT_EQ(net.pipes[p].fromNode, renamed(before.pipes[p].fromNode)) << p;
            EXPECT_EQ(net.pipes[p].toNode, renamed(before.pipes[p].toNode)) << p;
        }
    }
}

TEST(SwapTwoNodesCommand, NumbersThatNameNoPairOfNodesChangeNothingAndSayNothing) {
    // In turn: a node with itself, zero, an empty field, one past the last of six nodes, a
    // negative number and text that is no number.
    const std::pair<const char*, const char*> pairs[] = {{"3", "3"}, {"0", "2"},  {"2", ""},
                                                         {"2", "7"}, {"-1", "2"}, {"abc", "2"}};
    for (const auto& [a, b] : pairs) {
        ProgramSession session;
        ScriptSwap(session, a, b);
        const Network before = session.app.net;
        session.Run();
        EXPECT_EQ(session.WaitShowing(kRecalculate), -1) << a << " " << b;
        for (int n = 1; n <= before.nodeCount; ++n)
            EXPECT_EQ(session.app.net.nodes[n].elevation, before.nodes[n].elevation);
        for (int p = 1; p <= before.pipeCount; ++p)
            EXPECT_EQ(session.app.net.pipes[p].fromNode, before.pipes[p].fromNode);
        // The last wait of the session must be the dotted main screen, so the refused input leaves
        // no form or alert open.
        EXPECT_EQ(
            session.AtWait(static_cast<int>(session.terminal.screensAtWait.size()) - 1).At(2, 2).ch,
            250);
    }
}

TEST(SwapTwoNodesCommand, WithoutNodesItPointsToTheInitialInformation) {
    // No design is loaded, so the network has no nodes and the command must stop before it shows
    // its form.
    ProgramSession session;
    session.Keys({kCalculate, 'w', KeyEnter}).Run();
    EXPECT_GE(session.WaitShowing("There is no initial information available to"), 0);
    EXPECT_EQ(session.WaitShowing("Input Information for Node Swap"), -1);
}

}  // namespace
}  // namespace pna
