/*
 * Drives the whole program from start-up to exit with scripted keys, then checks the screens
 * recorded at each wait and the network left in the app. A test sets up the network and queues its
 * complete key script first, because Run hands control to the command loop until Ctrl-X ends it.
 * Screens are numbered by wait, so one key more or less in a script shifts the later indexes. The
 * last two tests need no terminal: they query the dispatch table and the error wording directly.
 */
#include "shell/command_loop.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/app.hpp"
#include "shell/dispatch_table.hpp"
#include "shell/run_time_error_report.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace pna {
namespace {

class CommandLoopTest : public ::testing::Test {
  protected:
    // Must stay declared before app, which is constructed from it: members are initialised in
    // declaration order.
    ScriptedTerminal terminal;
    TestApp app{terminal};

    void Run() {
        StartUp(app);
        CommandLoop(app);
    }
};

TEST_F(CommandLoopTest, StartsWithTheAboutBoxOverTheDottedScreenAndEndsOnCtrlX) {
    terminal.Key(KeyEnter).Key(KeyCtrlX);
    Run();
    // Stops the test here if there were fewer than two waits, since screens 0 and 1 are indexed
    // next.
    ASSERT_GE(terminal.screensAtWait.size(), 2u);
    const CellScreen& about = terminal.screensAtWait[0];
    EXPECT_TRUE(ScreenShows(about, "PNA: Hardy Cross Analysis - Revision 6"));
    EXPECT_TRUE(ScreenShows(about, " 200 NODES and  50 LOOPS Version"));

    const CellScreen& main = terminal.screensAtWait[1];
    EXPECT_EQ(main.RowText(1).substr(0, 53),
              " Utilities  Input  Calculate  Output  Routines  Order");
    for (int row = 2; row <= 24; ++row) {
        for (int col = 1; col <= 80; ++col) {
            // Dots stand on even rows at columns 2, 6, 10 and so on to 78, twenty to a row; odd
            // rows are blank.
            const bool dot = row % 2 == 0 && col % 4 == 2 && col <= 78;
            EXPECT_EQ(main.At(row, col).ch, dot ? 250 : ' ') << row << "," << col;
            EXPECT_EQ(main.At(row, col).fore, 15);
            EXPECT_EQ(main.At(row, col).back, 1);
        }
    }
    // Exit leaves a cleared screen, bright white on black.
    const CellScreen& last = terminal.lastPresented;
    EXPECT_EQ(last.At(12, 40), (Cell{' ', 15, 0, false}));
    EXPECT_EQ(last.RowText(1), std::string(80, ' '));
}

TEST_F(CommandLoopTest, AFailureDeepInACommandIsReportedAndTheBarWorksAgain) {
    // Clear Data walks pipes 1..pipeCount: pipe 201 lies beyond the table.
    app.net.pipeCount = 250;
    // The last pipe inside the table: the walk reaches it just before it fails at 201, so its
    // diameter shows how far the command got.
    app.net.pipes[200].diameter = 12;
    terminal.Key(KeyEnter);                 // the about box
    terminal.Key(AltKey('c')).Key('c');     // Calculate > Clear Data
    terminal.Key(KeyEnter);                 // "Continue" the warning
    terminal.Key(KeyEnter);                 // the error alert
    terminal.Key(AltKey('c')).Key(KeyEsc);  // the bar opens again
    terminal.Key(KeyCtrlX);
    Run();
    const int warning =
        FirstWaitShowing(terminal, "WARNING !!!!  All current data will be ERASED.");
    const int error = FirstWaitShowing(terminal, "A code  9 error occurred");
    ASSERT_GE(warning, 0);
    ASSERT_GT(error, warning);
    // The wait after the alert is the idle bar and the next one has Calculate open, before Esc
    // closes it; this text appears in that menu.
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[error + 2], "Inconsistency"));
    EXPECT_EQ(app.net.pipes[200].diameter, 0);  // what the command did before failing stays
    EXPECT_TRUE(app.menus.Enabled());
}

// A loop count alone does not make the network count as filled: no warning comes up, so the script
// has no key for one, and the count stays 3.
TEST_F(CommandLoopTest, ClearDataOnAnEmptyNetworkAsksNothing) {
    app.net.loopCount = 3;
    terminal.Key(KeyEnter).Key(AltKey('c')).Key('c').Key(KeyCtrlX);
    Run();
    EXPECT_EQ(FirstWaitShowing(terminal, "WARNING"), -1);
    EXPECT_EQ(app.net.loopCount, 3);
}

TEST_F(CommandLoopTest, CancelledClearDataChangesNothing) {
    // One node is enough to bring up the warning that the script then cancels.
    app.net.nodeCount = 1;
    app.net.nodes[1].elevation = 5;
    // Tab moves off the Continue button, so the Enter after it cancels.
    terminal.Key(KeyEnter).Key(AltKey('c')).Key('c').Key(KeyTab).Key(KeyEnter).Key(KeyCtrlX);
    Run();
    EXPECT_GE(FirstWaitShowing(terminal, "WARNING"), 0);
    EXPECT_EQ(app.net.nodes[1].elevation, 5);
}

TEST_F(CommandLoopTest, TheLoopCommandsRemindOfTheClockwiseRuleWithTheBarDisabled) {
    terminal.Key(KeyEnter);
    terminal.Key(AltKey('i')).Key('b');  // Input > B. Loop Information (one)
    terminal.Key(KeyEnter);              // the reminder
    terminal.Key(AltKey('c'));           // ignored while the Input command runs
    terminal.Key(KeyEnter);              // the command's own alert: no loops yet
    terminal.Key(AltKey('i')).Key('c');  // Input > C. Pipe Information (all): no reminder
    terminal.Key(KeyCtrlX);
    Run();
    const int reminder = FirstWaitShowing(terminal, "Go around the loop in a clockwise direction");
    ASSERT_GE(reminder, 0);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[reminder], "of flow is counterclockwise."));
    // Had Alt-C been taken while the command ran, the Calculate menu with this item would show at
    // one of these later waits.
    for (size_t i = reminder + 1; i < terminal.screensAtWait.size(); ++i) {
        EXPECT_FALSE(ScreenShows(terminal.screensAtWait[i], "Inconsistency")) << i;
    }
    EXPECT_TRUE(app.menus.Enabled());
}

TEST(DispatchTable, EveryMenuPairOfTheBarReachesItsCommand) {
    const int itemsWithCommands[][2] = {
        {1, 1}, {1, 2}, {1, 4},  {1, 5},  {1, 7},  {1, 8}, {1, 10}, {2, 1}, {2, 2},
        {2, 4}, {2, 5}, {2, 7},  {2, 8},  {2, 10}, {2, 11}, {3, 1}, {3, 2},  {3, 3},
        {3, 5}, {3, 6}, {3, 8},  {3, 9},  {3, 10}, {3, 11}, {3, 13}, {4, 1}, {4, 2},
        {4, 3}, {4, 4}, {4, 5},  {4, 7},  {4, 8},  {5, 1},  {5, 2},  {6, 1}, {6, 2},
    };
    for (const auto& pair : itemsWithCommands) {
        EXPECT_NE(FindCommand(pair[0], pair[1]), nullptr) << pair[0] << "," << pair[1];
    }
    // Together with the loop above, equal sizes mean that the table holds no pair missing from
    // this list; a new command has to be added here too.
    EXPECT_EQ(DispatchTable().size(), std::size(itemsWithCommands));
    // Numbers skipped between items, such as 3 between {1, 2} and {1, 4}; {7, 1} lies past the
    // last menu listed above.
    const int separators[][2] = {{1, 3}, {1, 6}, {1, 9}, {2, 3}, {3, 4}, {3, 12}, {4, 6}, {7, 1}};
    for (const auto& separator : separators) {
        EXPECT_EQ(FindCommand(separator[0], separator[1]), nullptr);
    }
}

TEST(RunTimeErrorMessage, CodesWithWordsOfTheirOwnAndTheRest) {
    EXPECT_EQ(RunTimeErrorMessage(6), "A data overflow occurred, check your input data");
    EXPECT_EQ(RunTimeErrorMessage(25), "Turn your Printer on and try again");
    EXPECT_EQ(RunTimeErrorMessage(76), "Disk Access Error, Check your Disk");
    // The general wording puts two spaces before the number whether it has one digit or two; 24
    // gets it although its neighbour 25 has words of its own.
    EXPECT_EQ(RunTimeErrorMessage(9), "A code  9 error occurred");
    EXPECT_EQ(RunTimeErrorMessage(24), "A code  24 error occurred");
    EXPECT_EQ(RunTimeErrorMessage(70), "A code  70 error occurred");
}

}  // namespace
}  // namespace pna
