// Output > Balance of Flow and Output > Assumptions, run from the menu bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/command_loop.hpp"
#include "support/app_test.hpp"
#include "support/design_reader.hpp"
#include "support/report_lines.hpp"

namespace pna {
namespace {

const int kOutput = AltKey('o');

// These helpers only queue keys on the scripted terminal; the program reads them when Run() drives
// it. Keys must therefore be queued in the order the screens will ask for them, with Start() first
// and Run() last.
class CheckReports : public AppTest {
  protected:
    // The menu's access letter of the report, then the destination chooser's entry.
    void Report(char letter, int destination) {
        // The chooser opens with its first entry selected, so entry n takes n - 1 presses of Down:
        // destination 1 needs none, destination 3 needs two before Enter.
        terminal.Key(kOutput).Key(letter);
        for (int i = 1; i < destination; ++i)
            terminal.Key(KeyDown);
        terminal.Key(KeyEnter);
    }
    void ToFile(char letter, const std::string& name) {
        // Entry 3 is the new output file. The name is typed without an extension, so "balance"
        // ends up as balance.prn.
        Report(letter, 3);
        terminal.Keys(name).Key(KeyEnter);
    }
    void Solve() { terminal.Key(AltKey('c')).Key('h').Key(KeyEnter); }
    void Run() {
        // Ctrl-X goes in behind all the queued keys, so the command loop ends once the test's own
        // keys are used up. StartUp runs on every call, which is why each Run() needs a Start()
        // queued before it.
        terminal.Key(KeyCtrlX);
        Drive([&] {
            StartUp(app);
            CommandLoop(app);
        });
    }
    void Start() { terminal.Key(KeyEnter); }  // the about box

    std::vector<std::string> FileLines(const std::string& name) {
        return ReportLines(FileBytes(dir / name));
    }
};

const std::string kRule = "          --------------------------------------";

// Node 7 is joined to no pipe, loop 3 lists none; neither is in the example.
class WorkedExample : public CheckReports {
  protected:
    WorkedExample() {
        // The example is found through PNA_DATA_DIR, which must be set in the environment. A whole
        // first session solves it, giving the reports calculated flows that differ from the
        // assumed ones. The counts are raised only after that session, so the solution belongs to
        // the unchanged example. The recorded screens are then dropped, and the last Start() is
        // for the test's own session.
        app.net = testing::ReadDesign(std::string(std::getenv("PNA_DATA_DIR")) +
                                      "/examples/jeppson_2loop.pna");
        Start();
        Solve();
        Run();
        app.net.nodeCount = 7;
        app.net.loopCount = 3;
        terminal.screensAtWait.clear();
        Start();
    }
};

// A flow is negative at the node its pipe leaves and positive at the node it enters: pipe 1 runs
// from node 1 to node 2 and reads -6.8671, then 6.8671. The calculated total adds those flows, so
// at a balanced node it is the opposite of the given total, as -10 and 10 at node 1. Totals come
// from unrounded flows: the rounded ones at node 2 add up to -0.0001, yet 0.0000 is printed.
const std::vector<std::string> kBalanceLines = {
    "     NODE BALANCE FOR HARDY CROSS",
    "",
    " For Node Number   1:   Calculated      Assumed",
    "",
    " Pipe Number   1         -6.8671          -5.0000 ",
    " Pipe Number   4         -3.1329          -5.0000 ",
    kRule,
    "Calculated Total =      -10.0000         -10.0000 ",
    "     Given Total =       10.0000          10.0000 ",
    " For Node Number   2:   Calculated      Assumed",
    "",
    " Pipe Number   1          6.8671           5.0000 ",
    " Pipe Number   2         -3.8346          -2.0000 ",
    " Pipe Number   5         -3.0326          -3.0000 ",
    kRule,
    "Calculated Total =        0.0000           0.0000 ",
    "     Given Total =        0.0000           0.0000 ",
    " For Node Number   3:   Calculated      Assumed",
    "",
    " Pipe Number   2          3.8346           2.0000 ",
    " Pipe Number   3          0.6329           2.5000 ",
    " Pipe Number   7         -4.4674          -4.5000 ",
    kRule,
    "Calculated Total =        0.0000           0.0000 ",
    "     Given Total =        0.0000           0.0000 ",
    " For Node Number   4:   Calculated      Assumed",
    "",
    " Pipe Number   3         -0.6329          -2.5000 ",
    " Pipe Number   4          3.1329           5.0000 ",
    kRule,
    "Calculated Total =        2.5000           2.5000 ",
    "     Given Total =       -2.5000          -2.5000 ",
    " For Node Number   5:   Calculated      Assumed",
    "",
    " Pipe Number   5          3.0326           3.0000 ",
    " Pipe Number   6         -0.5326          -0.5000 ",
    kRule,
    "Calculated Total =        2.5000           2.5000 ",
    "     Given Total =       -2.5000          -2.5000 ",
    " For Node Number   6:   Calculated      Assumed",
    "",
    " Pipe Number   6          0.5326           0.5000 ",
    " Pipe Number   7          4.4674           4.5000 ",
    kRule,
    "Calculated Total =        5.0000           5.0000 ",
    "     Given Total =       -5.0000          -5.0000 ",
    " For Node Number   7:   Calculated      Assumed",
    "",
    kRule,
    "Calculated Total =        0.0000           0.0000 ",
    "     Given Total =        0.0000           0.0000 ",
};

// The flows here are the Assumed column of the balance report without its signs. A negative loop
// entry means the pipe is followed from its To node back to its From node: loop 1 goes 1 to 2 to 3
// by pipes 1 and 2, then back to 4 and 1 against pipes 3 and 4.
const std::vector<std::string> kAssumptionLines = {
    "             INITIAL ASSUMPTIONS MADE IN ANALYSIS",
    "",
    "From To  Length     Diameter     Flow       C",
    "         Feet           in        cfs",
    std::string(76, '-'),
    "  1   2   2000.00     12.0        5.0000      95.0",
    "  2   3   1500.00     10.0        2.0000      95.0",
    "  4   3   2000.00      6.0        2.5000      95.0",
    "  1   4   1500.00      8.0        5.0000      95.0",
    "  2   5   2000.00      8.0        3.0000      95.0",
    "  5   6   1000.00      6.0        0.5000      95.0",
    "  3   6   2000.00     10.0        4.5000      95.0",
    "",
    "             LOOP INFORMATION",
    "Pipes in Loop  1 :     1       2      -3      -4  ",
    "Pipes in Loop  2 :     5       6      -7      -2  ",
    "Pipes in Loop  3 :",
};

TEST_F(WorkedExample, ReportFilesLineByLine) {
    // Both reports are written in one session, so this also shows that the menu is usable again
    // after the first. Comparing whole files proves that no form feed is added to them.
    ToFile('b', "balance");
    ToFile('a', "assume");
    Run();
    EXPECT_EQ(FileLines("balance.prn"), kBalanceLines);
    EXPECT_EQ(FileLines("assume.prn"), kAssumptionLines);
}

TEST_F(WorkedExample, OnThePrinterOneFormFeedLineAtTheEndOnly) {
    Report('b', 2);
    Run();
    std::vector<std::string> expected = kBalanceLines;
    expected.push_back("\f");
    EXPECT_EQ(ReportLines(printer->bytes), expected);
    EXPECT_EQ(printer->jobs, 1);

    // The captured bytes are cleared but the job count is not, so the second report is expected to
    // bring it to 2.
    printer->bytes.clear();
    terminal.screensAtWait.clear();
    Start();
    Report('a', 2);
    Run();
    expected = kAssumptionLines;
    expected.push_back("\f");
    EXPECT_EQ(ReportLines(printer->bytes), expected);
    EXPECT_EQ(printer->jobs, 2);
}

TEST_F(WorkedExample, OnTheScreenOneNodeAtATimeThenTheMainScreen) {
    Report('b', 1);
    // One key for each node's screen, including node 7, which has no pipes but still gets its own
    // screen.
    for (int node = 1; node <= 7; ++node)
        terminal.Key(' ');
    Run();
    const int first = FirstWait("For Node Number   1:");
    // Wait 0 comes before any report can show, and FirstWait gives -1 for a text that never
    // appeared; asking for at least 1 rules out both before the index is used.
    ASSERT_GE(first, 1);
    const CellScreen& opening = terminal.screensAtWait[first];
    // Screen rows are padded to the full width, so each is cut to the length of the expected line.
    // Row r of this first screen is element r - 1 of the list.
    EXPECT_EQ(opening.RowText(1).substr(0, 33), kBalanceLines[0]);
    EXPECT_EQ(opening.RowText(3).substr(0, 47), kBalanceLines[2]);
    EXPECT_EQ(opening.RowText(9).substr(0, 50), kBalanceLines[8]);
    for (int node = 2; node <= 7; ++node) {
        // Each key moves on by one wait, so node n is found at first + n - 1. The report title
        // belongs to node 1's screen alone, which puts the later headings on row 1.
        const CellScreen& screen = terminal.screensAtWait.at(first + node - 1);
        const std::string heading = " For Node Number   " + std::to_string(node) + ":";
        EXPECT_EQ(screen.RowText(1).substr(0, heading.size()), heading) << node;
        EXPECT_EQ(RowShowing(screen, "For Node Number"), 1) << "one node a screen";
        EXPECT_FALSE(ScreenShows(screen, "NODE BALANCE")) << node;
    }
    const CellScreen& last = terminal.screensAtWait.at(first + 6);
    EXPECT_EQ(last.RowText(3).substr(0, 48), kRule);  // node 7: no pipe line
    // With no pipe lines, the rule follows the heading and its blank line on row 3, and the
    // calculated total, second from the end of the list, is on row 4.
    EXPECT_EQ(last.RowText(4).substr(0, 50), kBalanceLines.end()[-2]);
    // The key after node 7 ends the report: the next wait is the main screen's.
    ASSERT_EQ(terminal.screensAtWait.size(), static_cast<size_t>(first + 8));
    EXPECT_EQ(terminal.screensAtWait.back().At(2, 2).ch, 250);
    EXPECT_FALSE(app.report.IsOpen());
}

TEST_F(WorkedExample, AssumptionsOnTheScreenStopAfterThePipesAndAtTheEnd) {
    Report('a', 1);
    // The first key leads from the pipe table to the loops, the second ends the report. That makes
    // three waits from the table on: pipes, pipes with loops, main screen.
    terminal.Key(' ').Key(' ');
    Run();
    const int pipes = FirstWait("INITIAL ASSUMPTIONS MADE IN ANALYSIS");
    ASSERT_GE(pipes, 1);
    ASSERT_EQ(terminal.screensAtWait.size(), static_cast<size_t>(pipes + 3));
    const CellScreen& first = terminal.screensAtWait[pipes];
    const CellScreen& second = terminal.screensAtWait[pipes + 1];
    // Rows 1 to 12 are the title, the column headings and the seven pipes. They must be the same
    // at both waits, because the loop lines are added below them on the same screen.
    for (int row = 1; row <= 12; ++row) {
        const std::string& line = kAssumptionLines[row - 1];
        EXPECT_EQ(first.RowText(row).substr(0, line.size()), line) << row;
        EXPECT_EQ(second.RowText(row), first.RowText(row)) << "not cleared, row " << row;
    }
    EXPECT_FALSE(ScreenShows(first, "LOOP INFORMATION"));
    for (int row = 13; row <= 17; ++row) {
        const std::string& line = kAssumptionLines[row - 1];
        EXPECT_EQ(second.RowText(row).substr(0, line.size()), line) << row;
    }
    EXPECT_EQ(terminal.screensAtWait.back().At(2, 2).ch, 250);  // the main screen
}

TEST_F(CheckReports, ANodeOfMoreThanTenPipesFailsBeforeAnyDestinationIsAsked) {
    app.net.nodeCount = 2;
    // Eleven pipes are filled in at once and pipeCount alone decides how many count, so the two
    // halves of the test differ by a single pipe. Every pipe joins nodes 1 and 2, so both nodes
    // reach the limit together.
    for (int p = 1; p <= 11; ++p) {
        app.net.pipes[p].fromNode = 1;
        app.net.pipes[p].toNode = 2;
    }
    app.net.pipeCount = 10;
    Start();
    Report('b', 2);  // ten pipes: the printer gets the report
    Run();
    EXPECT_EQ(printer->jobs, 1);

    app.net.pipeCount = 11;
    terminal.screensAtWait.clear();
    Start();
    // Report() is not used here because it would queue keys for a chooser that must not open; the
    // one Enter answers the alert instead.
    terminal.Key(kOutput).Key('b').Key(KeyEnter);  // the error alert
    Run();
    EXPECT_GE(FirstWait("A code  9 error occurred"), 1);
    EXPECT_EQ(FirstWait("Where would like data printed?"), -1);
    // The count is still the one from the ten-pipe report, so the failed one never started a print
    // job.
    EXPECT_EQ(printer->jobs, 1);
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace pna
