/*
 * Types scripted keys into edit fields and checks the stored text, the cells drawn, the cursor and
 * the beeps. Keys are queued first, then RunWindow consumes them until Enter or Esc, and
 * afterwards the window event and the field's text are read. The stored text may be longer than
 * the visible part, so the tests compare both: EditFieldText gives the whole text, the screen
 * gives the cut or scrolled view with its marks.
 */
#include "toolkit/keys.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

class EditFieldTest : public ToolkitTest {
  protected:
    EditFieldTest() { Open(1, {5, 11, 12, 60}); }  // window cell (r, c) is screen (r + 4, c + 10)

    // Edits field 1 with the keys, ended by Enter.
    std::string Edit(std::initializer_list<int> keys) {
        // The keys must be queued before RunWindow starts, because it does not return until one of
        // them ends the edit.
        for (int key : keys)
            term.Key(key);
        term.Key(KeyEnter);
        tk.RunWindow(0, 1);
        EXPECT_EQ(tk.LastWindowEvent(EventDetail::Latch), EventEnter);
        return tk.EditFieldText(1);
    }
};

TEST_F(EditFieldTest, ShowsTextPaddedOrCutInItsColours) {
    tk.OpenEditField(1, "abc", 2, 5, {6, 10}, {Yellow, Blue});
    EXPECT_EQ(Text(6, 15, 6), "abc   ");
    EXPECT_EQ(screen().At(6, 15), (Cell{'a', 14, 1}));
    EXPECT_EQ(screen().At(6, 20), (Cell{' ', 14, 1}));
    // Column 21 is the first cell past the six visible ones and keeps the window's own colours.
    EXPECT_EQ(screen().At(6, 21), (Cell{' ', 0, 7}));
    tk.OpenEditField(1, "abcdefghij", 2, 5, {6, 10});  // replaced; 0,0 = frame colours
    EXPECT_EQ(Text(6, 15, 7), "abcde» ");              // the last cell marks the text cut
    EXPECT_EQ(screen().At(6, 15), (Cell{'a', 0, 7}));
    EXPECT_EQ(tk.EditFieldText(1), "abcdefghij");
    EXPECT_EQ(tk.EditFieldText(2), "");
}

TEST_F(EditFieldTest, TypingPastTheMaximumBeepsAndKeepsTheText) {
    // The pair {6, 4} is the visible length and the maximum: "abcd" fills the field, then e and f
    // are refused with a beep each.
    tk.OpenEditField(1, "", 2, 5, {6, 4}, {Yellow, Blue});
    EXPECT_EQ(Edit({'a', 'b', 'c', 'd', 'e', 'f'}), "abcd");
    EXPECT_EQ(term.beeps, 2);
}

TEST_F(EditFieldTest, EditingKeys) {
    struct Case {
        std::string text;
        std::vector<int> keys;
        std::string result;
    };
    // The cursor starts after the text, so {KeyLeft, 'x'} lands before the c. In the last case
    // PgUp, PgDn and code 1 change nothing, while 250 is stored as a byte. Its result is split in
    // two literals because a hex escape would otherwise take in the c as one more digit.
    const Case cases[] = {
        {"abc", {'x'}, "abcx"},
        {"abc", {KeyLeft, 'x'}, "abxc"},
        {"abc", {KeyHome, 'x'}, "xabc"},
        {"abc", {KeyHome, KeyRight, KeyEnd, 'x'}, "abcx"},
        {"abc", {KeyLeft, KeyLeft, KeyLeft, KeyLeft, 'x'}, "xabc"},
        {"abc", {KeyRight, 'x'}, "abcx"},
        {"abc", {KeyBackspace}, "ab"},
        {"abc", {KeyHome, KeyBackspace}, "abc"},
        {"abc", {KeyHome, KeyDelete}, "bc"},
        {"abc", {KeyDelete}, "abc"},
        {"abcdef", {KeyHome, KeyRight, KeyRight, KeyCtrlEnd}, "ab"},
        {"abc", {KeyHome, KeyInsert, 'x', 'y'}, "xyc"},         // overwrite
        {"abc", {KeyLeft, KeyInsert, 'x', 'y', 'z'}, "abxyz"},  // overwrite grows at the end
        {"abc", {KeyInsert, KeyInsert, KeyHome, 'x'}, "xabc"},  // back to insert
        {"abc",
         {KeyLeft, KeySpace, KeyPgUp, KeyPgDn, 1, 250},
         "ab \xFA"
         "c"},
    };
    for (const Case& c : cases) {
        // A new window and field for each case keep the overwrite mode that one case leaves on out
        // of the next.
        tk.InitWindows();
        Open(1, {5, 11, 12, 60});
        tk.OpenEditField(1, c.text, 2, 5, {20, 30}, {Yellow, Blue});
        for (int key : c.keys)
            term.Key(key);
        term.Key(KeyEnter);
        tk.RunWindow(0, 1);
        EXPECT_EQ(tk.LastWindowEvent(EventDetail::Latch), EventEnter);
        EXPECT_EQ(tk.EditFieldText(1), c.result) << c.text << " " << c.keys.size();
    }
}

TEST_F(EditFieldTest, OverwriteAtTheMaximumBeepsOnlyWhenGrowing) {
    tk.OpenEditField(1, "abcd", 2, 5, {6, 4}, {Yellow, Blue});
    // In overwrite mode x replaces the a and the length stays 4; y at the end would make it 5, so
    // it is refused with the one beep.
    EXPECT_EQ(Edit({KeyInsert, KeyHome, 'x', KeyEnd, 'y'}), "xbcd");
    EXPECT_EQ(term.beeps, 1);
}

TEST_F(EditFieldTest, ScrollsWhenLongerThanItsVisibleLength) {
    tk.OpenEditField(1, "", 2, 5, {5, 20}, {Yellow, Blue});
    // screensAtWait[n] is the screen after n keys, while the next is awaited: 8 follows the h and
    // 9 follows Home.
    term.Keys("abcdefgh").Key(KeyHome).Key(KeyEnter);
    tk.RunWindow(0, 1);
    // Seen while typing: the last characters, the cursor after them, a mark
    // at each edge beyond which the text goes on.
    const CellScreen& afterTyping = term.screensAtWait[8];
    // The cursor needs the cell after the h, which leaves four cells for "efgh", and the mark
    // covers the e.
    EXPECT_EQ(Text(afterTyping, 6, 15, 5), "«fgh ");
    EXPECT_EQ(afterTyping.cursor, (CursorState{6, 19, true}));
    const CellScreen& afterHome = term.screensAtWait[9];
    EXPECT_EQ(Text(afterHome, 6, 15, 5), "abcd»");
    EXPECT_EQ(afterHome.cursor, (CursorState{6, 15, true}));
    EXPECT_EQ(tk.EditFieldText(1), "abcdefgh");
    EXPECT_EQ(Text(6, 15, 5), "abcd»");
    EXPECT_FALSE(screen().cursor.visible);
}

// A positive number's sign blank scrolled away hides nothing: no mark.
TEST_F(EditFieldTest, ABlankScrolledAwayIsNotMarked) {
    // Five characters and the cursor need six cells, so the view moves by one while editing; after
    // Esc it starts at the blank again.
    tk.OpenEditField(1, " 4000", 2, 5, {5, 14}, {Yellow, Blue});
    term.Key(KeyEsc);
    tk.RunWindow(0, 1);
    EXPECT_EQ(Text(term.screensAtWait[0], 6, 15, 5), "4000 ");
    EXPECT_EQ(Text(6, 15, 5), " 4000");
}

TEST_F(EditFieldTest, CursorStartsAfterTheText) {
    tk.OpenEditField(1, "abcdefgh", 2, 5, {5, 20}, {Yellow, Blue});
    term.Key(KeyEsc);
    tk.RunWindow(0, 1);
    EXPECT_EQ(Text(term.screensAtWait[0], 6, 15, 5), "«fgh ");
    EXPECT_EQ(term.screensAtWait[0].cursor, (CursorState{6, 19, true}));
    EXPECT_EQ(tk.LastWindowEvent(EventDetail::Latch), EventEsc);
}

TEST_F(EditFieldTest, SizableWindowPrintsTheMessageAndPlacesNothing) {
    // The message takes 60 cells, so this window is made 78 columns wide to show it whole.
    Open(2, {14, 2, 16, 79}, {.sizable = true});
    tk.OpenEditField(1, "abc", 2, 5, {6, 10}, {Yellow, Blue});
    EXPECT_EQ(Text(14, 2, 60), "EditField cannot be opened on a window that can be re-sized!");
    EXPECT_EQ(tk.EditFieldText(1), "");
}

TEST_F(EditFieldTest, CloseEditField) {
    tk.OpenEditField(1, "one", 1, 1, {6, 10}, {Yellow, Blue});
    tk.OpenEditField(2, "two", 2, 1, {6, 10}, {Yellow, Blue});
    tk.OpenEditField(3, "three", 3, 1, {6, 10}, {Yellow, Blue});
    tk.CloseEditField(2);
    EXPECT_EQ(tk.EditFieldText(1), "one");
    EXPECT_EQ(tk.EditFieldText(2), "");
    // Handle 0 closes all the fields that are left, here 1 and 3.
    tk.CloseEditField(0);
    EXPECT_EQ(tk.EditFieldText(1), "");
    EXPECT_EQ(tk.EditFieldText(3), "");
}

TEST_F(EditFieldTest, AtMostTwentySixOverAllWindows) {
    // The window has 8 rows, so handles such as 1, 9 and 17 share row 2; an overlap does not stop
    // a field from opening.
    for (int h = 1; h <= 20; ++h)
        tk.OpenEditField(h, "x", h % 8 + 1, 1, {3, 10}, {Yellow, Blue});
    Open(2, {14, 11, 20, 40});
    for (int h = 1; h <= 10; ++h)
        tk.OpenEditField(h, "y", 1, 1, {3, 10}, {Yellow, Blue});
    // 20 fields in window 1 and 6 here make 26, so the seventh is dropped.
    EXPECT_EQ(tk.EditFieldText(6), "y");
    EXPECT_EQ(tk.EditFieldText(7), "");
}

}  // namespace
}  // namespace pna
