
/*
 * Scripted keys and mouse events are queued on a terminal, RunWindow reads them until one ends the
 * run, and the tests check the code and the details it leaves behind. The fixture opens window 1,
 * and each test adds the buttons, fields, second window or menu bar it needs before queuing its
 * input. Event details are read after a latch, which Run() does right after RunWindow. The
 * terminal also keeps a copy of the screen at each wait for input, so a state that lasts only
 * between two events can be checked.
 */
#include "toolkit/keys.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

class RunWindowTest : public ToolkitTest {
  protected:
    // The interior is 8 rows by 50 columns, so a button placed at {3, 5} starts at screen row 7,
    // column 15.
    RunWindowTest() { Open(1, {5, 11, 12, 60}); }  // window cell (r, c) is screen (r + 4, c + 10)

    // Asking for the Latch detail returns the event code and fixes the event that later
    // LastWindowEvent calls describe, so a test may query Button, Field or Scroll after this
    // returns.
    int Run(int button = 0, int field = 0) {
        tk.RunWindow(button, field);
        return tk.LastWindowEvent(EventDetail::Latch);
    }
};

// A menu bar that takes the keys it is told to and holds a pick after one of them.
class FakeMenuBar : public MenuHook {
  public:
    // Returning true keeps the event from the window. A mouse event is counted but refused, and
    // the pick key is both taken and remembered as a pending pick, which nothing here clears
    // again.
    bool OfferEvent(const InputEvent& event) override {
        ++offered;
        if (event.kind != InputEvent::Kind::Key) return false;
        if (event.key == pickKey) pending = true;
        return event.key == pickKey || event.key == takenKey;
    }
    bool PickPending() const override { return pending; }

    int pickKey = KeyF10;
    int takenKey = KeyF9;
    bool pending = false;
    int offered = 0;
};

// With no field to type into, letters and editing keys must neither end the run nor stay queued.
TEST_F(RunWindowTest, KeyCodesWithoutAField) {
    struct Case {
        int key, code;
    };
    const Case cases[] = {
        {KeyEnter, EventEnter}, {KeyTab, EventTab},     {KeyShiftTab, EventShiftTab},
        {KeyEsc, EventEsc},     {KeyUp, EventUp},       {KeyDown, EventDown},
        {KeyLeft, EventLeft},   {KeyRight, EventRight}, {KeySpace, EventSpace},
        {KeyHome, EventHome},   {KeyEnd, EventEnd},     {KeyPgUp, EventPgUp},
        {KeyPgDn, EventPgDn},
    };
    for (const Case& c : cases) {
        // All five keys belong to one run. Had an earlier one ended it, the code would differ or
        // the queue would not be empty.
        term.Key('a').Key(KeyInsert).Key(KeyBackspace).Key(KeyDelete).Key(c.key);  // ignored first
        EXPECT_EQ(Run(), c.code) << c.key;
        EXPECT_TRUE(term.Empty());
    }
}

// The field stays open across the six runs, so its text builds up from one case to the next.
TEST_F(RunWindowTest, KeysThatEndAnEdit) {
    tk.OpenEditField(1, "", 1, 1, {10, 20}, {Yellow, Blue});
    struct Case {
        int key, code;
    };
    const Case cases[] = {{KeyEnter, EventEnter}, {KeyTab, EventTab}, {KeyShiftTab, EventShiftTab},
                          {KeyEsc, EventEsc},     {KeyUp, EventUp},   {KeyDown, EventDown}};
    for (const Case& c : cases) {
        // Left, Right, Space, Home, End, PgUp and PgDn do not end an edit.
        for (int key : {KeyLeft, KeyRight, KeySpace, KeyHome, KeyEnd, KeyPgUp, KeyPgDn})
            term.Key(key);
        term.Key(c.key);
        EXPECT_EQ(Run(0, 1), c.code) << c.key;
    }
    // Each of the six runs typed one Space, and the other movement keys added nothing, which
    // leaves exactly six blanks.
    EXPECT_EQ(tk.EditFieldText(1), std::string(6, ' '));
}

TEST_F(RunWindowTest, PushButtonClickShowsPressedWhileHeld) {
    tk.OpenButton(4, 2, "Go", {3, 5}, PushButton);  // screen row 7, columns 15-20
    // The release is one column away from the press but still within columns 15-20, so it counts
    // as a click.
    term.Event(InputEvent::MouseDown(7, 17)).Event(InputEvent::MouseUp(7, 18));
    EXPECT_EQ(Run(), EventButton);
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Button), 4);
    // Index 1 is the screen at the second wait, after the press was handled and before the release
    // was read.
    EXPECT_EQ(term.screensAtWait[1].At(7, 15), (Cell{'<', 7, 0}));  // held: reversed
    EXPECT_EQ(screen().At(7, 15), (Cell{'<', 15, 7}));              // back to the default
    EXPECT_EQ(tk.ButtonState(4), 2);
}

TEST_F(RunWindowTest, ReleaseAwayFromTheButtonIsNoClick) {
    tk.OpenButton(4, 1, "Go", {3, 5}, PushButton);
    // Row 9, column 30 lies outside the button, so the release ends nothing and the run goes on to
    // Esc.
    term.Event(InputEvent::MouseDown(7, 17)).Event(InputEvent::MouseUp(9, 30)).Key(KeyEsc);
    EXPECT_EQ(Run(), EventEsc);
    EXPECT_EQ(tk.ButtonState(4), 1);
    // State 1 draws black on grey (0 on 7), unlike the bright 15 of the default state 2 in the
    // test above.
    EXPECT_EQ(screen().At(7, 15), (Cell{'<', 0, 7}));
}

// Each click is decoded relative to its control. Area cells count from 1: screen (7, 33) in the
// area starting at (6, 30) is row 7 - 6 + 1 = 2 and column 33 - 30 + 1 = 4. A scroll bar gives -1
// at its first cell, -2 at its last, and otherwise the distance from the first cell: row 8 on the
// bar from row 5 is 3, and column 13 on the bar from column 11 is 2.
TEST_F(RunWindowTest, ClickDetails) {
    tk.OpenButton(1, 1, "Box", {1, 1}, CheckBox);                 // screen row 5, 11-17
    tk.OpenButton(2, 1, "", {2, 20, 4, 30}, MouseArea);           // rows 6-8, 30-40
    tk.OpenButton(3, 3, "", {1, 40, 8, 40}, VerticalScrollBar);   // column 50, rows 5-12
    tk.OpenButton(5, 1, "", {8, 1, 8, 10}, HorizontalScrollBar);  // row 12, 11-20
    tk.OpenEditField(7, "text", 6, 5, {8, 10}, {Yellow, Blue});   // row 10, 15-22
    struct Case {
        int row, col, code;
        EventDetail op;
        int detail;
    };
    const Case cases[] = {
        {5, 14, EventButton, EventDetail::Button, 1},
        {7, 33, EventButton, EventDetail::AreaRow, 2},
        {7, 33, EventButton, EventDetail::AreaCol, 4},
        {6, 30, EventButton, EventDetail::AreaCol, 1},
        {5, 50, EventButton, EventDetail::Scroll, -1},
        {12, 50, EventButton, EventDetail::Scroll, -2},
        {8, 50, EventButton, EventDetail::Scroll, 3},
        {12, 11, EventButton, EventDetail::Scroll, -1},
        {12, 20, EventButton, EventDetail::Scroll, -2},
        {12, 13, EventButton, EventDetail::Scroll, 2},
        {10, 22, EventEditField, EventDetail::Field, 7},
        {7, 33, EventButton, EventDetail::Button, 2},
    };
    for (const Case& c : cases) {
        term.Click(c.row, c.col);
        EXPECT_EQ(Run(), c.code) << c.row << "," << c.col;
        EXPECT_EQ(tk.LastWindowEvent(c.op), c.detail)
            << c.row << "," << c.col << " op " << static_cast<int>(c.op);
    }
    // The area click is still latched here, so the 0 comes from the unknown op and not from a lack
    // of events.
    EXPECT_EQ(tk.LastWindowEvent(static_cast<EventDetail>(5)), 0);  // any other op
}

TEST_F(RunWindowTest, ClickWhileEditingReportsTheField) {
    tk.OpenEditField(1, "one", 1, 1, {8, 10}, {Yellow, Blue});
    tk.OpenEditField(2, "two", 2, 1, {8, 10}, {Yellow, Blue});
    // Screen (6, 12) is window cell (2, 2), inside field 2. The x goes to the end of field 1
    // first, since editing starts after the existing text.
    term.Keys("x").Click(6, 12);
    EXPECT_EQ(Run(0, 1), EventEditField);
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Field), 2);
    EXPECT_EQ(tk.EditFieldText(1), "onex");
}

TEST_F(RunWindowTest, ClicksOutsideAModalWindowAreIgnored) {
    Open(2, {14, 11, 16, 40});
    // All three clicks are dropped within the same run, and Tab is what finally ends it.
    term.Click(8, 20).Click(2, 2).Click(13, 20).Key(KeyTab);  // window 1, the desktop, a frame
    EXPECT_EQ(Run(), EventTab);
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Window), 0);
}

TEST_F(RunWindowTest, ClickOnAnotherWindowWhenNotModal) {
    Open(2, {14, 11, 16, 40}, {.modal = false});
    // A click on the bare desktop is still dropped. The one at (8, 20) falls in window 1, whose
    // handle becomes the Window detail.
    term.Click(2, 2).Click(8, 20);
    EXPECT_EQ(Run(), EventOtherWindow);
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Window), 1);
}

TEST_F(RunWindowTest, MenuPickEndsTheRunWithEvent20) {
    FakeMenuBar bar;
    tk.AttachMenuBar(bar);
    tk.OpenEditField(1, "", 1, 1, {8, 10}, {Yellow, Blue});
    // The bar sees a, F9, b and F10, which makes four offers. F10 ends the run, so the c stays in
    // the queue.
    term.Keys("a").Key(KeyF9).Keys("b").Key(KeyF10).Keys("c");
    EXPECT_EQ(Run(0, 1), EventMenu);
    EXPECT_EQ(bar.offered, 4);
    EXPECT_EQ(tk.EditFieldText(1), "ab");  // the taken key did nothing in the field
    EXPECT_FALSE(term.Empty());
}

TEST_F(RunWindowTest, APendingPickLeavesLaterRunsToTheWindow) {
    FakeMenuBar bar;
    tk.AttachMenuBar(bar);
    term.Key(KeyF10).Key(KeyF9).Key(KeyEnter);
    EXPECT_EQ(Run(), EventMenu);
    // The pick waits for the command loop; the window answers its own keys.
    EXPECT_EQ(Run(), EventEnter);
    // Only the first F10 was offered. While the pick is pending the bar is bypassed, so F9 reached
    // the window, which ignored it, and Enter ended the second run.
    EXPECT_EQ(bar.offered, 1);
    EXPECT_TRUE(bar.pending);
}

TEST_F(RunWindowTest, DetailsAreLatchedAndClearedForTheNextEvent) {
    tk.OpenButton(2, 1, "", {1, 1, 2, 2}, MouseArea);
    term.Click(5, 11).Key(KeyEnter);
    // RunWindow is called directly because Run() would latch the click and hide the replacement
    // being tested.
    tk.RunWindow(0, 0);
    tk.RunWindow(0, 0);  // Enter replaces the click before it was latched
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Latch), EventEnter);
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Button), 0);
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::AreaRow), 0);
}

TEST_F(RunWindowTest, TypingChangesOnlyTheFieldCells) {
    tk.OpenEditField(1, "abc", 2, 5, {10, 20}, {Yellow, Blue});
    term.Keys("d").Key(KeyEnter);
    tk.RunWindow(0, 1);
    // The first wait comes before the d is read, the second after it is drawn and before Enter.
    ASSERT_EQ(term.screensAtWait.size(), 2u);
    int changed = 0;
    for (int r = 1; r <= CellScreen::Rows; ++r) {
        for (int c = 1; c <= CellScreen::Cols; ++c)
            changed += !(term.screensAtWait[0].At(r, c) == term.screensAtWait[1].At(r, c));
    }
    // The d lands in one cell. A count above 1 would mean that typing repainted more than it had
    // to.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(term.presents, 2);
}

TEST_F(RunWindowTest, FocusedButtonHoldsTheCursor) {
    tk.OpenButton(3, 1, "Entry", {4, 4}, CheckBox);
    term.Key(KeySpace);
    EXPECT_EQ(Run(3, 0), EventSpace);
    // The button starts at window (4, 4), which is screen (8, 14). The cursor stands one column
    // further right, inside the opening bracket, and is hidden once the run is over.
    EXPECT_EQ(term.screensAtWait[0].cursor, (CursorState{8, 15, true}));
    EXPECT_FALSE(screen().cursor.visible);
}

}  // namespace
}  // namespace pna
