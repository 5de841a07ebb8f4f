/*
 * The screen that reports an analysis is driven here by the real solver, by the assumed-flows
 * step, or by direct calls, on a terminal that records what it is sent. Progress lines are written
 * without waiting for a key, so they are looked for among the presented screens; dialogs and step
 * mode wait, so they are looked for in screensAtWait. Progress is limited to one line per display
 * frame on the app's clock, which moves only when a test advances it. Findings and repairs are
 * answered with queued keys.
 */
#include "ui/analysis_screen.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "forms/repair_forms.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "support/design_reader.hpp"
#include "support/recording_terminal.hpp"
#include "ui/dialog_fixture.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::RecordingTerminal;
using testing::TestDataPath;

class AnalysisScreenTest : public ::testing::Test {
  protected:
    AnalysisScreenTest() { app.tk.InitWindows(); }

    // Row 13 of every screen sent that shows a pass.
    std::vector<std::string> PassRowsPresented() const {
        std::vector<std::string> rows;
        // Presented screens are searched because, outside step mode, a pass is drawn without any
        // wait.
        for (const CellScreen& screen : term.presented) {
            if (screen.RowText(13).find("ITERATION") != std::string::npos)
                rows.push_back(Trimmed(screen.RowText(13)));
        }
        return rows;
    }

    // The terminal is declared before the app, which is built on it and so must be constructed
    // after it.
    RecordingTerminal term;
    TestApp app{term};
};

TEST_F(AnalysisScreenTest, StepModeShowsEveryPassAndWaitsAfterEachAndTheLast) {
    app.net = ReadDesign(TestDataPath("capacity_grid.pna"));  // takes 50 passes
    term.Key(KeyEnter);                                       // the all-clear
    // One key per pass, the last included. With the all-clear at index 0 this gives 51 waits, and
    // index n is the wait after pass n.
    for (int pass = 1; pass <= 50; ++pass)
        term.Key('x');
    AnalysisScreen screen(app, PipeAndLoopForms(), true);
    ASSERT_EQ(HardyCross(app.net, screen, screen).passes, 50);
    ASSERT_EQ(term.screensAtWait.size(), 51u);
    for (int pass = 1; pass <= 50; ++pass) {
        const std::string row = term.screensAtWait[pass].RowText(13);
        // The label takes 14 characters and the number is right-aligned in 3, so 17 characters
        // cover passes 1 to 50.
        EXPECT_EQ(row.substr(0, 17),
                  "    ITERATION " + std::string(pass < 10 ? "  " : " ") + std::to_string(pass))
            << row;
    }
    // The correlation is a 64-bit value: its exponent letter is D.
    EXPECT_EQ(Trimmed(term.screensAtWait[49].RowText(13)),
              "    ITERATION  49 TOLERANCE: 0.100E-04 CORRELATION 0.222D-04");
    EXPECT_EQ(Trimmed(term.screensAtWait[50].RowText(13)),
              "    ITERATION  50 TOLERANCE: 0.200E-04 CORRELATION 0.188D-04");
    EXPECT_EQ(Trimmed(term.screensAtWait[1].RowText(12)),
              "                   ****** CALCULATING FLOWS. PLEASE STANDBY    ******");
    // After the heads the main screen is back.
    EXPECT_EQ(app.tk.screen().At(2, 2).ch, 250);
    EXPECT_EQ(app.tk.screen().RowText(13).find("ITERATION"), std::string::npos);
}

TEST_F(AnalysisScreenTest, RunModeWritesTheLastPassOfAQuickRunAndNoOtherIsDue) {
    app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    term.Key(KeyEnter);
    AnalysisScreen screen(app, PipeAndLoopForms());
    // The manual clock stands still during the solve, so no pass line falls due after the flows
    // line. The last pass is written all the same, which leaves a single row.
    const int passes = HardyCross(app.net, screen, screen).passes;
    ASSERT_GT(passes, 1);
    // The flows line was shown first; the passes came within one display frame.
    const std::vector<std::string> rows = PassRowsPresented();
    ASSERT_EQ(rows.size(), 1u);
    // The label and its padding take 16 characters, so this comparison expects a pass count of one
    // digit.
    EXPECT_EQ(rows[0].substr(0, 17), "    ITERATION   " + std::to_string(passes));
    EXPECT_EQ(term.screensAtWait.size(), 1u);  // only the all-clear waited
}

TEST_F(AnalysisScreenTest, TheHeadsLineBlinksItsStandbyInYellow) {
    AnalysisScreen screen(app, PipeAndLoopForms());
    screen.HeadSweepDone({1, 4});
    const CellScreen& shown = term.presented.at(0);
    EXPECT_EQ(shown.RowText(12).substr(19, 47), "****** CALCULATING HEADS. PLEASE STANDBY ******");
    // Cell columns count from 1 and string positions from 0. STANDBY begins 33 characters into the
    // line, at string position 19 + 33 = 52, which is column 53.
    const Cell standby = shown.At(12, 19 + 34);
    EXPECT_EQ(standby.fore, 14);
    EXPECT_TRUE(standby.blink);
    // Column 61 is the first asterisk after STANDBY, where the normal colour must be back and the
    // blinking off.
    const Cell after = shown.At(12, 19 + 42);
    EXPECT_EQ(after.fore, 0);
    EXPECT_FALSE(after.blink);
}

TEST_F(AnalysisScreenTest, AWalkStepNamesItsPipeAndTheFlowLeftAndTheLastStepStays) {
    AnalysisScreen screen(app, PipeAndLoopForms());
    // The four values are the pipe, the node it leaves, the node it reaches and the flow still
    // unaccounted for.
    screen.WalkStepTaken({3, 1, 12, 6});
    ASSERT_EQ(term.presented.size(), 1u);
    EXPECT_EQ(term.presented[0].RowText(14).substr(11, 49),
              "**** Following Pipe  3  From Node  1  To Node  12");
    EXPECT_EQ(Trimmed(term.presented[0].RowText(13)),
              "               **** Node Flow Unaccounted for  6  ****");
    screen.WalkStepTaken({4, 12, 2, 0});  // within the display frame: not written
    EXPECT_EQ(term.presented.size(), 1u);
    // The end of the walks writes the last step even within the display frame, so the screen does
    // not stop on an outdated pipe.
    screen.WalksEnded({4, 12, 2, 0});
    ASSERT_EQ(term.presented.size(), 2u);
    EXPECT_EQ(Trimmed(term.presented[1].RowText(14)),
              "           **** Following Pipe  4  From Node  12  To Node  2  ****");
    screen.WalksEnded({});  // no step taken: nothing to show
    EXPECT_EQ(term.presented.size(), 2u);
}

TEST_F(AnalysisScreenTest, TheNextProgressLineWaitsForADisplayFrameOnTheAppsClock) {
    AnalysisScreen screen(app, PipeAndLoopForms());
    screen.WalkStepTaken({3, 1, 12, 6});
    // At 29 ms the next line is not yet due, and 1 ms more makes it 30. The step to pipe 4 is
    // dropped, not kept for later: the next line written is that of pipe 5.
    app.manualClock.Advance(std::chrono::milliseconds(29));
    screen.WalkStepTaken({4, 12, 2, 0});
    EXPECT_EQ(term.presented.size(), 1u);
    app.manualClock.Advance(std::chrono::milliseconds(1));
    screen.WalkStepTaken({5, 2, 7, 1});
    ASSERT_EQ(term.presented.size(), 2u);
    EXPECT_EQ(term.presented[1].RowText(14).substr(11, 48),
              "**** Following Pipe  5  From Node  2  To Node  7");
}

TEST_F(AnalysisScreenTest, FindingsShowTheirWordsInTheirFramesWithTheirButtons) {
    // The frame holds, in this order, the row of the first text line, the column of the left side,
    // the row of the buttons and the column of the right side. The focus starts on the first
    // button, so two Tabs before Enter choose the third.
    struct Case {
        Finding finding;
        std::vector<int> frame;  // rows and columns of the box
        std::vector<std::string> buttons;
        int keyTabs;  // Tab presses before Enter
        Answer answer;
    };
    const Case cases[] = {
        {AssumedFlowsMissing{}, {9, 10, 15, 70}, {"OK"}, 0, Answer::Closed},
        {ReferenceNodeNotSupplying{7}, {9, 10, 16, 70}, {"Cancel", "Correct"}, 1, Answer::Correct},
        {SharedPipeSameSign{3, 1, 2},
         {9, 5, 16, 75},
         {"Cancel", "Change Loop  1", "Change Loop  2"},
         2,
         Answer::ChangeOtherLoop},
        {LoopChainBroken{1, {1, 2, -4, -3}, {2, 2, 3}, {-4, 1, 4}},
         {9, 5, 21, 75},
         {"Edit Pipes", "Edit Loop", "Edit Both"},
         0,
         Answer::EditPipes},
        {LoopEntryWithoutPipe{1, 3, 0}, {9, 10, 15, 70}, {"Edit Loop"}, 0, Answer::EditLoop},
        {PipeWithoutLength{2, {1, 10, 10}, {3, 10, 10}},
         {9, 10, 18, 70},
         {"OK"},
         0,
         Answer::Closed},
        {AssumedFlowsUnbalanced{1, -1, "cfs"}, {9, 10, 15, 70}, {"OK"}, 0, Answer::Closed},
    };
    for (const Case& c : cases) {
        for (int tab = 0; tab < c.keyTabs; ++tab)
            term.Key(KeyTab);
        term.Key(KeyEnter);
        AnalysisScreen screen(app, PipeAndLoopForms());
        // Snapshots pile up over all cases, so the index is taken before Respond. It then names
        // the first wait of this finding, with the box drawn and no key read yet.
        const std::size_t wait = term.screensAtWait.size();
        EXPECT_EQ(screen.Respond(c.finding), c.answer) << FindingText(c.finding);
        const CellScreen& shown = term.screensAtWait.at(wait);
        const std::string text = FindingText(c.finding);
        // A bar separates the lines of the text. Without one, find returns npos and the whole text
        // is the first line.
        const std::string firstLine = text.substr(0, text.find('|'));
        const int row = RowShowing(shown, firstLine);
        EXPECT_EQ(row, c.frame[0]) << firstLine;
        // The box's sides stand in its columns, the background beyond them.
        const Cell left = shown.At(c.frame[0], c.frame[1]);
        EXPECT_EQ(left, shown.At(c.frame[0], c.frame[3])) << firstLine;
        EXPECT_NE(left, shown.At(c.frame[0], c.frame[1] - 1)) << firstLine;
        EXPECT_NE(left, shown.At(c.frame[0], c.frame[3] + 1)) << firstLine;
        const std::string buttonRow = shown.RowText(c.frame[2]);
        for (const std::string& label : c.buttons)
            EXPECT_NE(buttonRow.find(label), std::string::npos) << label << ": " << buttonRow;
        // Esc leaves any finding without a choice.
        term.Key(KeyEsc);
        // Esc gives Cancel only where the first button is labelled Cancel. A box with edit buttons
        // gives Closed, even though Enter on its first button would start an edit.
        EXPECT_EQ(screen.Respond(c.finding),
                  c.buttons[0] == "Cancel" ? Answer::Cancel : Answer::Closed);
    }
}

TEST_F(AnalysisScreenTest, TheChecksRepairsOpenThePipeAndLoopForms) {
    app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // Editing the pipe opens one form and editing the loop opens two: Esc at the number of pipes
    // still leads on to the list of pipes, hence three keys.
    term.Key(KeyEsc).Key(KeyEsc).Key(KeyEsc);  // every form left at once
    AnalysisScreen screen(app, PipeAndLoopForms());
    screen.EditPipe(2);
    screen.EditLoop(1);
    ASSERT_EQ(term.screensAtWait.size(), 3u);
    EXPECT_TRUE(ScreenShows(term.screensAtWait[0], "Input Flow Information for Pipe 2"));
    EXPECT_TRUE(ScreenShows(term.screensAtWait[1], "How Many Pipes in Loop # 1"));
    EXPECT_TRUE(ScreenShows(term.screensAtWait[2], "Enter Pipes Loop Number  1"));
}

TEST_F(AnalysisScreenTest, AssumedFlowsEndOnTheMainScreenWithTheirMessage) {
    app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // The first Enter closes the all-clear, the second the message that the flows were made.
    term.Key(KeyEnter).Key(KeyEnter);
    AnalysisScreen screen(app, PipeAndLoopForms());
    ASSERT_EQ(MakeAssumedFlows(app.net, screen, screen, app.random), AssumedFlowsResult::Made);
    ASSERT_EQ(term.screensAtWait.size(), 2u);
    EXPECT_TRUE(ScreenShows(term.screensAtWait[0],
                            "There are no inconsistencies found in your input data."));
    const CellScreen& made = term.screensAtWait[1];
    EXPECT_TRUE(ScreenShows(made, "Flow Assumptions Made."));
    EXPECT_FALSE(ScreenShows(made, "**** Following Pipe"));  // the repaint removed it
    EXPECT_EQ(made.At(2, 2).ch, 250);
}

}  // namespace
}  // namespace pna
