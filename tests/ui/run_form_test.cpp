/*
 * Each test builds a FormRecord, queues keys and clicks, and then runs RunForm, which uses up the
 * queue and returns Continued or Cancelled. The results are checked in two places: the texts
 * written back to the record, and the screens kept at each wait, where Wait(n) is the screen
 * before event n, counted from 0. A form has no highlighted button at first, and much of the
 * behaviour turns on that state, because Enter moves between fields without a highlight and
 * presses the button with one. The help tests also need a help file path set in the app before the
 * form runs.
 */
#include "ui/dialogs.hpp"

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"
#include "ui/dialog_fixture.hpp"
#include "ui/form_values.hpp"

namespace pna {
namespace {

// Window 1's interior starts at screen row 8, column 5: window cell (r, c) is
// screen cell (r + 7, c + 4).
constexpr int kFieldCol = 49;
// Fields count from 1. The title is in row 8 and a rule in row 9, so field 1 is in row 10.
int FieldRow(int field) {
    return field + 9;
}
// A rule separates the last field from the buttons. With two fields in rows 10 and 11, the rule is
// in row 12, the buttons are in row 13 and the frame closes in row 14.
int ButtonRow(int fieldCount) {
    return fieldCount + 11;
}
constexpr int kContinueCol = 14;
constexpr int kCancelCol = 34;
constexpr int kHelpCol = 54;

class RunFormTest : public DialogTest {
  protected:
    // Labels and values are filled from index 1, in step with the field numbers. A count of 0
    // leaves both untouched.
    FormRecord Form(int fieldCount) {
        FormRecord form;
        form.title = "PIPE INFORMATION";
        form.fieldCount = static_cast<int16_t>(fieldCount);
        for (int i = 1; i <= fieldCount; ++i) {
            form.labels[i] = "Label " + std::to_string(i);
            form.values[i] = "";
        }
        return form;
    }
    // Whether the screen shows the push button at that column highlighted.
    static bool Highlighted(const CellScreen& s, int fieldCount, int col) {
        // Only the colour of the button's first cell is looked at: foreground 15 marks the
        // highlight.
        return s.At(ButtonRow(fieldCount), col).fore == 15;
    }
    std::string HelpFile() {
        // The file has a single topic, so Enter on the topic list opens it without any moving
        // about.
        return WriteFile("pnahelp.hlp", "!\nPipe form, its fields\n1\n1\nThe pipe form help.\n");
    }
};

// Esc is the only key, so Wait(0) is the form exactly as it opened.
TEST_F(RunFormTest, Layout) {
    FormRecord form = Form(2);
    form.values[1] = " 1000";
    form.values[2] = "  Main   ";
    term.Key(KeyEsc);
    EXPECT_EQ(RunForm(app, form), FormResult::Cancelled);
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Text(s, 8, 5, 71), "    PIPE INFORMATION" + std::string(51, ' '));
    EXPECT_EQ(s.At(8, 9), (Cell{'P', 0, 7}));
    EXPECT_EQ(Text(s, 9, 4, 73), "├" + Repeat("─", 71) + "┤");
    EXPECT_EQ(Text(s, FieldRow(1), 9, 40), "Label 1" + std::string(33, ' '));
    // Values open stripped of blanks at both ends, yellow on blue, 14 wide.
    EXPECT_EQ(Text(s, FieldRow(1), kFieldCol, 15), "1000          " + std::string(" "));
    EXPECT_EQ(Text(s, FieldRow(2), kFieldCol, 14), "Main          ");
    // The value's blue field covers columns 49 to 62. Its last cell is still coloured though
    // blank, and the cell after it has the window's own colours.
    EXPECT_EQ(s.At(FieldRow(2), kFieldCol + 13), (Cell{' ', 14, 1}));
    EXPECT_EQ(s.At(FieldRow(2), kFieldCol + 14), (Cell{' ', 0, 7}));
    EXPECT_EQ(Text(s, 12, 4, 1), "├");
    EXPECT_EQ(Text(s, ButtonRow(2), kContinueCol, 12), "< Continue >");
    EXPECT_EQ(Text(s, ButtonRow(2), kCancelCol, 10), "< Cancel >");
    EXPECT_EQ(Text(s, ButtonRow(2), kHelpCol, 8), "< Help >");
    for (int col : {kContinueCol, kCancelCol, kHelpCol})
        EXPECT_FALSE(Highlighted(s, 2, col)) << col;
    EXPECT_EQ(Text(s, ButtonRow(2) + 1, 4, 1), "└");  // the frame under the last row
    EXPECT_TRUE(BackgroundRestored());
}

// Enter and Down both go to the next field. On the last field there is none, so Enter highlights
// "Continue" instead and a second Enter is needed to accept.
TEST_F(RunFormTest, EnterAndDownMoveOnAndTheLastEnterHighlightsContinue) {
    FormRecord form = Form(3);
    term.Keys("a").Key(KeyEnter).Keys("b").Key(KeyDown).Keys("c").Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_EQ(form.values[1], "a        ");
    EXPECT_EQ(form.values[2], "b        ");
    EXPECT_EQ(form.values[3], "c        ");
    // The wait before the second Enter: "Continue" highlighted, no field edited.
    const CellScreen& beforeAccept = term.screensAtWait.back();
    EXPECT_TRUE(Highlighted(beforeAccept, 3, kContinueCol));
    // Wait(5) comes after "c" was typed and before the first of the two closing Enters.
    EXPECT_FALSE(Highlighted(Wait(5), 3, kContinueCol));
    // After Continue the window stays: the caller repaints the whole screen.
    EXPECT_EQ(Text(app.tk.screen(), ButtonRow(3), kContinueCol, 12), "< Continue >");
}

TEST_F(RunFormTest, UpStopsAtTheFirstField) {
    FormRecord form = Form(3);
    // After Down, the first Up returns to field 1 and the other two have no effect, so "x" goes
    // into field 1. If Up wrapped round, it would land in another field.
    term.Key(KeyDown).Key(KeyUp).Key(KeyUp).Key(KeyUp).Keys("x");
    term.Key(KeyDown).Key(KeyDown).Key(KeyUp).Keys("y");
    // The first Down reaches field 3, the second highlights "Continue", and Enter accepts.
    term.Key(KeyDown).Key(KeyDown).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_EQ(form.values[1], "x        ");
    EXPECT_EQ(form.values[2], "y        ");
    EXPECT_EQ(form.values[3], "         ");
}

TEST_F(RunFormTest, TabCyclesFourTimesBackToNoHighlight) {
    FormRecord form = Form(2);
    term.Key(KeyTab).Key(KeyTab).Key(KeyTab).Key(KeyTab);
    term.Key(KeyEnter).Keys("z").Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    const int cols[] = {kContinueCol, kCancelCol, kHelpCol};
    for (int tabs = 0; tabs <= 4; ++tabs) {
        // After 0 to 4 Tabs the highlight is on nothing, "Continue", "Cancel", "Help" and nothing
        // again. Button b is therefore lit after b + 1 Tabs only.
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(Highlighted(Wait(tabs), 2, cols[b]), tabs == b + 1) << tabs << " " << b;
    }
    // With nothing highlighted Enter only moved on: "z" went into field 2.
    EXPECT_EQ(form.values[1], "         ");
    EXPECT_EQ(form.values[2], "z        ");
}

TEST_F(RunFormTest, AClickOnAFieldClearsTheHighlight) {
    FormRecord form = Form(2);
    term.Key(KeyTab).Key(KeyTab);  // "Cancel" highlighted
    term.Click(FieldRow(1), kFieldCol + 2);
    // Had "Cancel" kept its highlight, this Enter would have cancelled the form. Instead it moves
    // from field 1 to field 2, where "q" is typed.
    term.Key(KeyEnter).Keys("q").Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_TRUE(Highlighted(Wait(2), 2, kCancelCol));
    EXPECT_FALSE(Highlighted(Wait(4), 2, kCancelCol));
    EXPECT_EQ(form.values[2], "q        ");
}

TEST_F(RunFormTest, AClickOnAFieldMovesTheCursorThere) {
    FormRecord form = Form(3);
    // The click skips fields 1 and 2, and Up then goes to field 2, so the arrow keys carry on from
    // the clicked field.
    term.Click(FieldRow(3), kFieldCol).Keys("3").Key(KeyUp).Keys("2");
    term.Click(ButtonRow(3), kContinueCol + 3);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_EQ(form.values[2], "2        ");
    EXPECT_EQ(form.values[3], "3        ");
}

TEST_F(RunFormTest, EscAndCancelChangeNothing) {
    // Each way starts in field 2 with no button highlighted, after both fields have been typed in.
    const std::vector<std::vector<InputEvent>> ways = {
        {InputEvent::Press(KeyEsc)},
        {InputEvent::Press(KeyTab), InputEvent::Press(KeyTab), InputEvent::Press(KeyEnter)},
        {InputEvent::MouseDown(ButtonRow(2), kCancelCol + 2),
         InputEvent::MouseUp(ButtonRow(2), kCancelCol + 2)},
        // Down on the last field highlights "Continue", Tab moves on to "Cancel".
        {InputEvent::Press(KeyDown), InputEvent::Press(KeyTab), InputEvent::Press(KeyEnter)},
    };
    for (const auto& way : ways) {
        FormRecord form = Form(2);
        form.values[1] = " 12";
        form.values[2] = "";
        term.Keys("99").Key(KeyDown).Keys("88");
        for (const InputEvent& event : way)
            term.Event(event);
        EXPECT_EQ(RunForm(app, form), FormResult::Cancelled);
        // The value keeps even its leading blank, so neither the typed text nor the stripped text
        // shown on the form has reached the record.
        EXPECT_EQ(form.values[1], " 12");
        EXPECT_EQ(form.values[2], "");
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(BackgroundRestored());
    }
}

// A typed text is kept whole: its first nine characters could read as another number.
TEST_F(RunFormTest, ContinueByClickOrHighlightReadsEveryFieldWholeOrPaddedToNine) {
    FormRecord form = Form(3);
    form.values[2] = " 7";
    // The first text fills all 14 cells of its field. Field 2 is passed without typing, and field
    // 3 gets blanks on both sides of its "x".
    term.Keys("12345678901234").Key(KeyDown).Key(KeyDown).Keys("  x ");
    term.Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_EQ(form.values[1], "12345678901234");
    // The untouched field returns the stripped text it showed, padded to nine, and not the " 7" it
    // was given. Blanks typed in front, as in field 3, are kept.
    EXPECT_EQ(form.values[2], "7        ");
    EXPECT_EQ(form.values[3], "  x      ");
}

TEST_F(RunFormTest, HelpReturnsWithTheTypedTextsKeptAndTheCursorInFieldOne) {
    app.run.HelpFilePath = HelpFile();
    FormRecord form = Form(2);
    term.Keys("abc").Key(KeyDown).Keys("def").Key(KeyUp);
    term.Key(KeyTab).Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // "Help"
    term.Key(KeyEnter);                                      // the topic list: Continue
    term.Key(KeyEnter);                                      // the topic's OK
    // Back in field 1 with nothing highlighted: Enter moves on, it asks no help again.
    term.Keys("Z").Key(KeyEnter).Keys("!").Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    const int list = FirstWaitShowing("Choose Topic");
    ASSERT_GE(list, 0);
    EXPECT_TRUE(ScreenShows(Wait(list), "[X] Pipe form"));
    const int topic = FirstWaitShowing("The pipe form help.");
    // The topic follows at the very next wait, because one Enter on the list is enough to open it.
    ASSERT_EQ(topic, list + 1);
    const CellScreen& back = Wait(topic + 1);
    EXPECT_EQ(Text(back, FieldRow(1), kFieldCol, 14), "abc           ");
    EXPECT_EQ(Text(back, FieldRow(2), kFieldCol, 14), "def           ");
    EXPECT_FALSE(Highlighted(back, 2, kHelpCol));
    // The new characters land behind the old ones, so the cursor stands at the end of a field's
    // text both after the help and on moving to field 2.
    EXPECT_EQ(form.values[1], "abcZ     ");
    EXPECT_EQ(form.values[2], "def!     ");
}

TEST_F(RunFormTest, HelpByClickAndCancelledTopicList) {
    app.run.HelpFilePath = HelpFile();
    FormRecord form = Form(1);
    // Esc closes the topic list only. The form goes on with "5" still in its field, and "6" is
    // added to it.
    term.Keys("5").Click(ButtonRow(1), kHelpCol + 2).Key(KeyEsc);
    term.Keys("6").Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_GE(FirstWaitShowing("Choose Topic"), 0);
    EXPECT_EQ(FirstWaitShowing("The pipe form help."), -1);
    EXPECT_EQ(form.values[1], "56       ");
}

TEST_F(RunFormTest, HelpUsesTheInstalledCopyWhenTheStartDirectoryHasNone) {
    const std::string installed = HelpFile();
    app.installDirectory = Directory().string();
    // This path leads into a directory that does not exist, so the help can only come from the
    // copy in installDirectory.
    app.run.HelpFilePath = (Directory() / "nowhere" / "pnahelp.hlp").string();
    FormRecord form = Form(1);
    // Three Tabs reach "Help". The Enters then open the topic list, choose the topic and close its
    // text, and the Esc that follows cancels the form.
    term.Key(KeyTab).Key(KeyTab).Key(KeyTab).Key(KeyEnter).Key(KeyEnter).Key(KeyEnter);
    term.Key(KeyEsc);
    EXPECT_EQ(RunForm(app, form), FormResult::Cancelled);
    EXPECT_GE(FirstWaitShowing("The pipe form help."), 0);
}

TEST_F(RunFormTest, HelpWithoutAnyHelpFileIsCode53) {
    // HelpFile is not called here, so neither of the two places holds a help file. The form opens
    // normally, and the error leaves RunForm only when help is asked for.
    app.installDirectory = (Directory() / "bin").string();
    app.run.HelpFilePath = (Directory() / "pnahelp.hlp").string();
    FormRecord form = Form(1);
    term.Key(KeyTab).Key(KeyTab).Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { RunForm(app, form); }), FileNotFound);
}

TEST_F(RunFormTest, ANumberTooLongForItsSlotOpensAsAShorterTextOfTheSameFloat) {
    FormRecord form = Form(2);
    form.values[1] = NumberSlot(12345678.0f);  // " 1.234568E+07"
    form.values[2] = NumberSlot(0.0f);
    EXPECT_EQ(form.values[1], " 12345678");
    // The three Enters move to field 2, highlight "Continue" and accept, so both values make the
    // round trip through the form without being edited.
    term.Key(KeyEnter).Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_EQ(Text(Wait(0), FieldRow(1), kFieldCol, 14), "12345678      ");
    EXPECT_EQ(Text(Wait(0), FieldRow(2), kFieldCol, 14), std::string(14, ' '));
    EXPECT_EQ(SingleFromSlot(form.values[1]), 12345678.0f);
    EXPECT_EQ(SingleFromSlot(form.values[2]), 0.0f);
}

TEST_F(RunFormTest, AFormWithoutFieldsWaitsForAHighlightedButton) {
    FormRecord form = Form(0);
    // The first four keys do nothing, since there is no field to move to and no button is
    // highlighted. Tab then highlights "Continue" and Enter presses it, which makes six events and
    // six waits.
    term.Key(KeyEnter).Key(KeyDown).Key(KeyUp).Key(KeyEnter).Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(RunForm(app, form), FormResult::Continued);
    EXPECT_EQ(term.screensAtWait.size(), 6u);
    EXPECT_EQ(Text(Wait(0), ButtonRow(0), kContinueCol, 12), "< Continue >");
    EXPECT_EQ(Text(Wait(0), 10, 4, 1), "├");

    // Enter again has no effect without a highlight, so it is Esc that ends this second run.
    term.Key(KeyEnter).Key(KeyEsc);
    EXPECT_EQ(RunForm(app, form), FormResult::Cancelled);
}

TEST_F(RunFormTest, MoreFieldsThanTheRecordHoldsAreCode9) {
    for (int count : {11, -1}) {
        FormRecord form = Form(0);
        // The count is set after Form(0) has built the record, because Form(11) would itself write
        // past the last label and value.
        form.fieldCount = static_cast<int16_t>(count);
        EXPECT_EQ(CodeOf([&] { RunForm(app, form); }), SubscriptOutOfRange) << count;
        // A refused form leaves the screen as it was.
        EXPECT_TRUE(BackgroundRestored());
    }
    // Ten is the largest count accepted, and it puts the buttons in row 21.
    FormRecord ten = Form(10);
    term.Key(KeyEsc);
    EXPECT_EQ(RunForm(app, ten), FormResult::Cancelled);
    EXPECT_EQ(Text(Wait(0), ButtonRow(10), kContinueCol, 12), "< Continue >");
}

}  // namespace
}  // namespace pna
