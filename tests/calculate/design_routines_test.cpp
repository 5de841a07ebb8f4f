/*
 * Drives the pipe, node location and node flow design routines through a simulated terminal and
 * compares the network they leave with one solved directly. A test queues its keys first, then
 * runs the routine, and afterwards examines the screens recorded at the waits. The keys that
 * answer alerts must stand in the queue exactly where those alerts come up, because a missing or
 * extra one shifts every later key to the wrong screen. Where the queue is checked to be empty at
 * the end, that proves the routine asked for no fewer keys than were planned.
 */
#include "calculate/design_routines.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "calculate/design_tables.hpp"
#include "designfile/design_file.hpp"
#include "files/design_commands.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "support/app_test.hpp"
#include "support/code_of.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::ScriptedAnalysis;
using testing::TestDataPath;

constexpr const char* kNoInconsistencies = "There are no inconsistencies found in your input data.";
constexpr const char* kUnbalanced = "Your Input Flows do not Add to 0";
constexpr const char* kRecalculate = "Should Flow Assumptions Be Recalculated?";
// Labels start at column 2 and the first value field at column 53, which leaves 51 columns between
// them.
constexpr int kLabelWidth = 51;

// Takes the network by value, so the caller's copy stays unsolved and can still serve as the state
// before the run. Expected results come from the same solver the routines use, which is why they
// can be compared exactly.
Network Solved(Network net) {
    ScriptedAnalysis analysis;
    HardyCross(net, analysis, analysis);
    return net;
}

class DesignRoutinesTest : public AppTest {
  protected:
    // The design is solved before the test begins, so the first table already shows flows and head
    // losses, and a later change in them can be told from a first calculation.
    DesignRoutinesTest() { app.net = Solved(ReadDesign(TestDataPath("jeppson_2loop.pna"))); }

    // Replaces the text of the field with the cursor.
    void Type(const std::string& text) { terminal.Key(KeyHome).Key(KeyCtrlEnd).Keys(text); }
    // Inside a table this steps to the next value of the row, for example from length to diameter;
    // on an alert it takes the button that has the focus.
    void Enter() { terminal.Key(KeyEnter); }
    // One Tab leads from the fields to the Calculate button and two lead to Continue, whichever
    // row the cursor is on.
    void Calculate() { terminal.Key(KeyTab).Key(KeyEnter); }
    void Continue() { terminal.Key(KeyTab).Key(KeyTab).Key(KeyEnter); }
    void Down(int rows) {
        for (int i = 0; i < rows; ++i)
            terminal.Key(KeyDown);
    }
    const CellScreen& Wait(int index) const { return terminal.screensAtWait.at(index); }

    // Whether the screen shows the table's labels on its rows, as far as they fit.
    static ::testing::AssertionResult ShowsLabels(const CellScreen& s, const DesignTable& table) {
        // Row i of the table stands on screen row i + 6, and no more than 16 rows are compared.
        // Padding or cutting the label to 51 characters makes it match the screen, where a longer
        // label has no room.
        for (size_t i = 0; i < table.rows.size() && i < 16; ++i) {
            std::string label = table.rows[i].label;
            label.resize(kLabelWidth, ' ');
            const std::string shown = CellText(s, static_cast<int>(i) + 6, 2, kLabelWidth);
            if (shown != label)
                return ::testing::AssertionFailure()
                       << "row " << i + 1 << " shows '" << shown << "', not '" << label << "'";
        }
        return ::testing::AssertionSuccess();
    }
    int Waits() const { return static_cast<int>(terminal.screensAtWait.size()); }
    // Counts screens and not occurrences: a text seen twice on one screen adds 1, while an alert
    // that stays up over two waits adds 2.
    int WaitsShowing(const std::string& text) const {
        int count = 0;
        for (const CellScreen& s : terminal.screensAtWait)
            count += ScreenShows(s, text) ? 1 : 0;
        return count;
    }
};

// Pipes and nodes are numbered from 1, so index 0 is left out. Whole records are compared, inputs
// as well as results, and without tolerance. The loops run to the expected counts; the actual
// counts are not compared.
void ExpectSameResults(const Network& actual, const Network& expected) {
    for (int p = 1; p <= expected.pipeCount; ++p) {
        EXPECT_EQ(actual.pipes[p], expected.pipes[p]) << "pipe " << p;
    }
    for (int n = 1; n <= expected.nodeCount; ++n) {
        EXPECT_EQ(actual.nodes[n], expected.nodes[n]) << "node " << n;
    }
}

TEST_F(DesignRoutinesTest, PipeDesignCalculatesTheChangedDiameterAndContinueKeepsIt) {
    const DesignTable before = PipeDesignTable.build(app.net);
    Network expected = app.net;
    expected.pipes[3].diameter = 8;
    expected = Solved(expected);
    // Guards the test itself: if the new diameter left the flow as it was, a routine that never
    // solved could pass the comparison below.
    ASSERT_NE(expected.pipes[3].calculatedFlow, app.net.pipes[3].calculatedFlow);

    // The cursor starts on pipe 1, so two rows down is pipe 3, and Enter then moves from its
    // length to its diameter.
    Down(2);
    Enter();
    Type("8");
    Calculate();
    terminal.Key(KeyEnter);  // the consistency check's alert
    Continue();
    Drive([&] { PipeDesign(app); });

    EXPECT_TRUE(ShowsLabels(Wait(0), before));
    const int alert = FirstWait(kNoInconsistencies);
    ASSERT_GT(alert, 0);
    // The wait after the consistency alert is the table shown again, now built from the new
    // results.
    const CellScreen& again = Wait(alert + 1);
    EXPECT_TRUE(ShowsLabels(again, PipeDesignTable.build(expected)));
    EXPECT_EQ(CellText(again, 8, 61, 7), " 8     ");  // the new diameter in its column
    ExpectSameResults(app.net, expected);
    EXPECT_TRUE(terminal.Empty());

    // The name is typed without an extension, yet the design is read back from changed.pna.
    // Reading the file shows that the kept diameter reached the network that is saved.
    terminal.Keys("changed").Key(KeyEnter);
    Drive([&] { SaveDesign(app); });
    EXPECT_EQ(ReadDesign(dir / "changed.pna").pipes[3].diameter, 8);
}

TEST_F(DesignRoutinesTest, AMetricDesignIsSolvedAndShownInItsOwnUnits) {
    app.net = Solved(ReadDesign(TestDataPath("jeppson_2loop_metric.pna")));
    Network expected = app.net;
    expected.pipes[3].diameter = 20;
    expected = Solved(expected);

    Down(2);
    Enter();
    Type("20");
    Calculate();
    Enter();
    Continue();
    Drive([&] { PipeDesign(app); });

    const int alert = FirstWait(kNoInconsistencies);
    ASSERT_GT(alert, 0);
    // The units in the heading come from the design, so this row also proves that the table was
    // not switched to English units on its way through the solver.
    EXPECT_EQ(RowShowing(Wait(alert + 1),
                         " #  From To   (cms)     (Mtrs)        Slope %       (Mtrs)    (cm)    C"),
              4);
    EXPECT_TRUE(ShowsLabels(Wait(alert + 1), PipeDesignTable.build(expected)));
    ExpectSameResults(app.net, expected);
}

TEST_F(DesignRoutinesTest, CancelAfterCalculateKeepsWhatCalculateWrote) {
    Down(2);
    Enter();
    Type("8");
    Calculate();
    terminal.Key(KeyEnter);
    Down(1);
    Enter();
    Type("3");
    terminal.Key(KeyEsc);
    Drive([&] { PipeDesign(app); });
    EXPECT_EQ(app.net.pipes[3].diameter, 8);
    EXPECT_EQ(app.net.pipes[4].diameter, 8);  // as it was: the typed 3 dropped
    // Pipe 2 is checked too, because one Down leads there if the table shown again starts on pipe
    // 1, just as it leads to pipe 4 from pipe 3.
    EXPECT_EQ(app.net.pipes[2].diameter, 10);
}

// A run stopped by a check leaves the results of the last analysis: the table
// shows them as they were, not an old head loss over the new length.
TEST_F(DesignRoutinesTest, ACalculateThatStopsKeepsTheResultsOnViewBesideTheNewValues) {
    // With all nodes at one point the coordinates give no length to replace the typed 0, so the
    // solver's check has to stop the run.
    for (int n = 1; n <= app.net.nodeCount; ++n)
        app.net.nodes[n].x = app.net.nodes[n].y = 0;
    const DesignTable before = PipeDesignTable.build(app.net);
    const Network results = app.net;
    Down(1);
    Type("0");
    Calculate();
    Enter();  // the consistency alert
    Enter();  // pipe 2 has no length
    terminal.Key(KeyEsc);
    Drive([&] { PipeDesign(app); });

    const int alert = FirstWait("entered and X,Y coordinates for the source");
    ASSERT_GT(alert, 0);
    const CellScreen& again = Wait(alert + 1);
    // The labels must be carried over and not built anew: with length 0 the slope would end the
    // command as a division by zero, as the next test shows. Only the value fields show the new
    // input.
    EXPECT_TRUE(ShowsLabels(again, before));
    EXPECT_EQ(CellText(again, 7, 53, 7), " 0     ");
    EXPECT_EQ(app.net.pipes[2].length, 0);
    EXPECT_EQ(app.net.pipes[2].calculatedFlow, results.pipes[2].calculatedFlow);
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(DesignRoutinesTest, APipeOfLengthZeroEndsTheCommandAsADivisionByZero) {
    app.net.pipes[2].length = 0;
    EXPECT_EQ(CodeOf([&] { PipeDesign(app); }), DivisionByZero);
    // No keys are queued, since the error comes while the table is being built, before the first
    // wait.
    EXPECT_EQ(Waits(), 0);
}

TEST_F(DesignRoutinesTest, NoItemsShowNothing) {
    // With a count of 0 each routine returns without waiting, so no keys are needed here.
    app.net.pipeCount = 0;
    app.net.nodeCount = 0;
    PipeDesign(app);
    NodeLocationDesign(app);
    NodeFlowDesign(app);
    EXPECT_EQ(Waits(), 0);
}

TEST_F(DesignRoutinesTest, CalculateRunsTheSolverInTheStepModeLastChosen) {
    Network again = app.net;
    ScriptedAnalysis analysis;
    // Solves a copy to learn how many passes the run will take, since in step mode every pass
    // waits for a key. The count must come from the already solved network, because that is where
    // the routine starts too.
    const int passes = HardyCross(again, analysis, analysis).passes;
    ASSERT_GT(passes, 1);
    app.run.StepMode = true;
    Calculate();
    terminal.Key(KeyEnter);
    for (int pass = 0; pass < passes; ++pass)
        terminal.Key(KeySpace);
    terminal.Key(KeyEsc);
    Drive([&] { PipeDesign(app); });
    EXPECT_EQ(WaitsShowing("ITERATION"), passes);
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(DesignRoutinesTest, NodeLocationMovesANodeAndTheSolverTakesTheLengthsFromCoordinates) {
    Network expected = app.net;
    expected.nodes[6].y = 0;
    expected = Solved(expected);
    // These two lengths show that the solver really recomputed them from the moved node; without
    // that the comparison below could hold for a network whose geometry was ignored.
    EXPECT_FLOAT_EQ(expected.pipes[6].length, 1250);
    EXPECT_FLOAT_EQ(expected.pipes[7].length, 1984.313f);

    Down(5);
    // Two Enters pass over elevation and x to reach y on the row of node 6.
    Enter();
    Enter();
    Type("0");
    Calculate();
    terminal.Key(KeyEnter);
    terminal.Key(KeyEsc);
    Drive([&] { NodeLocationDesign(app); });

    ExpectSameResults(app.net, expected);
    const int alert = FirstWait(kNoInconsistencies);
    ASSERT_GT(alert, 0);
    EXPECT_TRUE(ShowsLabels(Wait(alert + 1), NodeLocationTable.build(expected)));
}

class NodeFlowDesignTest : public DesignRoutinesTest {
  protected:
    void Unbalance() {
        // The sum is 5 - 3 - 1 = 1, so the balance test fails and the alert comes up before the
        // table.
        const float inflows[] = {5, -3, -1, 0, 0, 0};
        for (int n = 1; n <= 6; ++n)
            app.net.nodes[n].inflow = inflows[n - 1];
    }
};

TEST_F(NodeFlowDesignTest, ReturnToEditWritesTheTableButComputesNothing) {
    Unbalance();
    Network expected = app.net;
    expected.nodes[2].elevation = 50;
    terminal.Key(KeyEnter);  // "Return To Edit"
    Down(1);
    Type("50");
    Calculate();
    terminal.Key(KeyEsc);
    Drive([&] { NodeFlowDesign(app); });

    const CellScreen& alert = Wait(0);
    EXPECT_EQ(RowShowing(alert, kUnbalanced), 9);
    EXPECT_EQ(RowShowing(alert, "Any Caclulation Will Be in Error."), 10);
    EXPECT_EQ(RowShowing(alert, "< Return To Edit >"), 15);
    EXPECT_EQ(RowShowing(alert, "< Calculate >"), 15);
    // Calculate wrote the table and showed it again: no question, no solve.
    ExpectSameResults(app.net, expected);
    EXPECT_EQ(FirstWait(kRecalculate), -1);
    EXPECT_EQ(FirstWait(kNoInconsistencies), -1);
    // The alert is wait 0 and every later wait shows the table, hence one less than the total.
    EXPECT_EQ(WaitsShowing("Connected Pipes"), Waits() - 1);
    EXPECT_EQ(WaitsShowing(kUnbalanced), 1);
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(NodeFlowDesignTest, CalculateOnTheUnbalancedAlertLetsTheTableAsk) {
    Unbalance();
    terminal.Key(KeyTab).Key(KeyEnter);  // the alert's "Calculate"
    Calculate();
    terminal.Key(KeyTab).Key(KeyEnter);  // "No"
    terminal.Key(KeyEnter);              // the balance tested again: "Return To Edit"
    terminal.Key(KeyEsc);
    Drive([&] { NodeFlowDesign(app); });
    const int question = FirstWait(kRecalculate);
    ASSERT_GT(question, 0);
    // The search starts at the question, because the alert that opened the command would otherwise
    // be found first.
    EXPECT_GT(FirstWait(kUnbalanced, question), question);
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(NodeFlowDesignTest, NoComputesNothing) {
    const Network before = app.net;
    Calculate();
    terminal.Key(KeyTab).Key(KeyEnter);  // "No"
    terminal.Key(KeyEsc);
    Drive([&] { NodeFlowDesign(app); });
    const int question = FirstWait(kRecalculate);
    ASSERT_GT(question, 0);
    EXPECT_EQ(RowShowing(Wait(question), kRecalculate), 9);
    EXPECT_EQ(RowShowing(Wait(question), "< Yes >"), 11);
    EXPECT_EQ(FirstWait(kNoInconsistencies), -1);
    ExpectSameResults(app.net, before);
    // The last recorded screen is the table that Esc then leaves; its labels still show the old
    // results.
    EXPECT_TRUE(ShowsLabels(terminal.screensAtWait.back(), NodeFlowTable.build(before)));
}

TEST_F(NodeFlowDesignTest, YesMakesNewAssumedFlowsAndSolves) {
    Network expected = app.net;
    expected.nodes[5].inflow = -4;
    expected.nodes[6].inflow = -3.5f;
    {
        ScriptedAnalysis analysis;
        RandomSource random;
        // Repeats by hand the order the routine follows after "Yes": new assumed flows first, then
        // the solver, which starts from them. Swapping the two would solve from the old
        // assumptions.
        ASSERT_EQ(MakeAssumedFlows(expected, analysis, analysis, random), AssumedFlowsResult::Made);
        HardyCross(expected, analysis, analysis);
    }
    Down(4);
    Enter();
    Type("-4");
    // Down keeps the column, so the next text goes straight into the inflow of node 6 without
    // another Enter.
    Down(1);
    Type("-3.5");
    Calculate();
    terminal.Key(KeyEnter);  // "Yes"
    terminal.Key(KeyEnter);  // the assumed flows' consistency alert
    terminal.Key(KeyEnter);  // "Flow Assumptions Made."
    terminal.Key(KeyEnter);  // the solver's consistency alert
    Continue();
    Drive([&] { NodeFlowDesign(app); });
    EXPECT_EQ(WaitsShowing(kNoInconsistencies), 2);
    ExpectSameResults(app.net, expected);
    EXPECT_TRUE(terminal.Empty());
}

}  // namespace
}  // namespace pna
