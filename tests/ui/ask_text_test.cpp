/*
 * AskText is run on queued input, and its result, its layout and the screen left behind are
 * checked. Keys go to the text field or to OK, whichever has the focus. Accepting returns the
 * field's text, while Esc returns an empty string, just as an emptied field does.
 */
#include "ui/dialog_fixture.hpp"
#include "ui/dialogs.hpp"

namespace pna {
namespace {

// The question box's interior starts at screen row 8, column 20.
constexpr int kFieldRow = 11;
// Window column 5, since 20 + 5 - 1 = 24; the field row is window row 4.
constexpr int kFieldCol = 24;
constexpr int kOkRow = 15;
constexpr int kOkCol = 36;

using AskTextTest = DialogTest;

// The snapshot at the first wait shows the box before any key is handled, with the proposed text
// already in the field.
TEST_F(AskTextTest, Layout) {
    term.Key(KeyEnter);
    EXPECT_EQ(AskText(app, "pipes.pna", "File name?"), "pipes.pna");
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Text(s, 7, 19, 43), "┌" + Repeat("─", 41) + "┐");
    EXPECT_EQ(Text(s, 16, 19, 1), "└");
    // The ten letters leave 31 of the 41 columns; the odd blank goes to the right, giving 15 and
    // 16.
    EXPECT_EQ(Text(s, 9, 20, 41), std::string(15, ' ') + "File name?" + std::string(16, ' '));
    // The inner box spans columns 23-57, so the field begins one column inside its left side.
    EXPECT_EQ(Text(s, 10, 23, 35), "┌" + Repeat("─", 33) + "┐");
    EXPECT_EQ(Text(s, 12, 23, 35), "└" + Repeat("─", 33) + "┘");
    EXPECT_EQ(Text(s, kFieldRow, kFieldCol, 30), "pipes.pna" + std::string(21, ' '));
    EXPECT_EQ(s.At(kFieldRow, kFieldCol), (Cell{'p', 0, 7}));  // the window's colours
    EXPECT_EQ(Text(s, 14, 19, 43), "├" + Repeat("─", 41) + "┤");
    EXPECT_EQ(Text(s, kOkRow, kOkCol, 6), "< OK >");
    EXPECT_EQ(s.At(kOkRow, kOkCol).fore, 15);  // the default
    EXPECT_TRUE(s.cursor.visible);
    EXPECT_EQ(s.cursor.row, kFieldRow);
    EXPECT_EQ(s.cursor.col, kFieldCol + 9);  // after the text
    EXPECT_TRUE(BackgroundRestored());
}

TEST_F(AskTextTest, KeysAndClicks) {
    struct Case {
        std::vector<InputEvent> events;
        std::string result;
    };
    const auto key = InputEvent::Press;
    const auto down = InputEvent::MouseDown;
    const auto up = InputEvent::MouseUp;
    // One Tab or Shift+Tab moves from the field to OK, where Space accepts; a second Tab returns
    // to the field, where Space is typed instead. A click on the field's first column brings the
    // focus back, yet the x is still added after abc. Up followed by Down leaves the focus in the
    // field.
    const Case cases[] = {
        {{key(KeyEsc)}, ""},
        {{key('d'), key(KeyEsc)}, ""},
        {{key(KeyEnter)}, "abc"},
        {{key('d'), key('e'), key(KeyEnter)}, "abcde"},
        {{key(KeyBackspace), key(KeyBackspace), key(KeyBackspace), key(KeyEnter)}, ""},
        {{key(KeyTab), key(KeySpace)}, "abc"},
        {{key(KeyShiftTab), key(KeyEnter)}, "abc"},
        {{key(KeyTab), key(KeyTab), key(KeySpace), key(KeyEnter)}, "abc "},
        {{key(KeyTab), key(KeyEsc)}, ""},
        {{down(kOkRow, kOkCol + 2), up(kOkRow, kOkCol + 2)}, "abc"},
        {{key(KeyTab), down(kFieldRow, kFieldCol), up(kFieldRow, kFieldCol), key('x'),
          key(KeyEnter)},
         "abcx"},
        {{key(KeyUp), key(KeyDown), key('!'), key(KeyEnter)}, "abc!"},
    };
    for (const Case& c : cases) {
        for (const InputEvent& event : c.events)
            term.Event(event);
        EXPECT_EQ(AskText(app, "abc", "Name?"), c.result) << c.events.size();
        // An empty queue shows that the box stayed open up to the last event of the case and not
        // just to an earlier one.
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(BackgroundRestored());
    }
}

// Window 1 stays open under the box: the box took handle 2.
TEST_F(AskTextTest, TakesTheLowestFreeHandle) {
    app.tk.OpenWindow(1, {3, 2, 6, 30});
    term.Key(KeyEnter);
    EXPECT_EQ(AskText(app, "", "Name?"), "");
    // Handle 2 is free again after the box closes, and window 1 keeps its own.
    EXPECT_EQ(app.tk.FreeWindowHandle(), 2);
}

}  // namespace
}  // namespace pna
