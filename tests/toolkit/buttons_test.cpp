/*
 * Opens buttons through the toolkit on a text window and checks two results: the cells drawn on
 * the screen and the number ButtonState reports. A button belongs to the window that is current
 * when it is opened, so the order in which windows are opened and closed decides which button a
 * handle names. A ButtonState of 0 stands for no such button, and the tests use it to show that an
 * opening was turned down.
 */
#include "toolkit/toolkit_fixture.hpp"

namespace pna {
namespace {

class ButtonsTest : public ToolkitTest {
  protected:
    ButtonsTest() { Open(1, {5, 11, 12, 60}); }  // window cell (r, c) is screen (r + 4, c + 10)
};

TEST_F(ButtonsTest, Faces) {
    struct Case {
        int kind, state;
        std::string face;
    };
    const Case cases[] = {
        {PushButton, 1, "< OK >"},   {PushButton, 2, "< OK >"}, {PushButton, 3, "< OK >"},
        {CheckBox, 1, "[ ] OK"},     {CheckBox, 2, "[X] OK"},   {OptionButton, 1, "( ) OK"},
        {OptionButton, 2, "(♦) OK"},
    };
    for (const Case& c : cases) {
        // Handle 1 is opened again for each case, which replaces the button before it.
        tk.OpenButton(1, c.state, "OK", {2, 3}, c.kind);
        EXPECT_EQ(Text(6, 13, 6), c.face) << c.kind << "/" << c.state;
        EXPECT_EQ(tk.ButtonState(1), c.state);
    }
}

TEST_F(ButtonsTest, PushButtonColours) {
    tk.OpenButton(1, 1, "OK", {2, 3}, PushButton);
    EXPECT_EQ(screen().At(6, 13), (Cell{'<', 0, 7}));
    tk.SetButtonState(1, 2);  // default: the brackets in the highlight colour
    EXPECT_EQ(screen().At(6, 13), (Cell{'<', 15, 7}));
    // The face "< OK >" fills columns 13 to 18, so the O is at 15 and the closing bracket at 18.
    EXPECT_EQ(screen().At(6, 15), (Cell{'O', 0, 7}));
    EXPECT_EQ(screen().At(6, 18), (Cell{'>', 15, 7}));
    tk.SetButtonState(1, 3);  // pressed: reversed
    EXPECT_EQ(screen().At(6, 13), (Cell{'<', 7, 0}));
    EXPECT_EQ(screen().At(6, 15), (Cell{'O', 7, 0}));
    EXPECT_EQ(screen().At(6, 18), (Cell{'>', 7, 0}));
}

TEST_F(ButtonsTest, ScrollBars) {
    // Six cells hold two arrows and a track of four, so state 2 puts the thumb on the second track
    // cell, screen row 7.
    tk.OpenButton(1, 2, "", {1, 1, 6, 1}, VerticalScrollBar);
    std::string column;
    for (int r = 5; r <= 10; ++r)
        column += Text(r, 11, 1);
    EXPECT_EQ(column, "↑░█░░↓");
    tk.OpenButton(2, 9, "", {8, 1, 8, 6}, HorizontalScrollBar);  // beyond the track: the end
    EXPECT_EQ(Text(12, 11, 6), "←░░░█→");
    tk.SetButtonState(2, 1);
    EXPECT_EQ(Text(12, 11, 6), "←█░░░→");
    EXPECT_EQ(tk.ButtonState(2), 1);
}

TEST_F(ButtonsTest, SetButtonStateRules) {
    tk.OpenButton(1, 1, "One", {1, 1}, PushButton);
    tk.OpenButton(2, 1, "Two", {2, 1}, CheckBox);
    tk.OpenButton(3, 1, "", {3, 1, 4, 10}, MouseArea);
    struct Case {
        int handle, state, expect1, expect2, expect3;
    };
    const Case cases[] = {
        {0, 2, 1, 1, 1},  // handle 0 is ignored
        {1, 4, 1, 1, 1}, {1, 0, 1, 1, 1}, {1, 3, 3, 1, 1}, {2, 3, 3, 1, 1},
        {2, 2, 3, 2, 1}, {3, 2, 3, 2, 1}, {9, 2, 3, 2, 1},
    };
    // The buttons keep their states from one case to the next, so the expected values build up:
    // button 1 stays at 3 once the fourth case has set it.
    for (const Case& c : cases) {
        tk.SetButtonState(c.handle, c.state);
        EXPECT_EQ(tk.ButtonState(1), c.expect1) << c.handle << "/" << c.state;
        EXPECT_EQ(tk.ButtonState(2), c.expect2) << c.handle << "/" << c.state;
        EXPECT_EQ(tk.ButtonState(3), c.expect3) << c.handle << "/" << c.state;
    }
    EXPECT_EQ(tk.ButtonState(9), 0);
    EXPECT_EQ(tk.ButtonState(0), 0);
}

TEST_F(ButtonsTest, InvalidKindOrStateStopsTheProgram) {
    struct Case {
        int kind, state;
    };
    for (const Case& c : {Case{0, 1}, Case{8, 1}, Case{PushButton, 4}, Case{PushButton, 0},
                          Case{CheckBox, 3}, Case{OptionButton, 0}}) {
        try {
            tk.OpenButton(1, c.state, "X", {1, 1}, c.kind);
            ADD_FAILURE() << c.kind << "/" << c.state;
        } catch (const ToolkitFatal& fatal) {
            EXPECT_STREQ(fatal.what(), "Cannot open button on window that can be re-sized!");
        }
    }
}

TEST_F(ButtonsTest, ReplacedAndPerWindow) {
    tk.OpenButton(1, 1, "Longer", {2, 3}, PushButton);
    tk.OpenButton(1, 2, "OK", {2, 3}, CheckBox);
    // "< Longer >" took ten cells and "[X] OK" takes six, so the four blanks show that the rest of
    // the old face was wiped.
    EXPECT_EQ(Text(6, 13, 10), "[X] OK    ");
    EXPECT_EQ(tk.ButtonState(1), 2);
    Open(2, {14, 11, 16, 40});
    EXPECT_EQ(tk.ButtonState(1), 0);  // window 2 has no button 1 of its own
    tk.OpenButton(1, 3, "Two", {1, 1}, PushButton);
    EXPECT_EQ(tk.ButtonState(1), 3);
    tk.CloseWindow(2);
    EXPECT_EQ(tk.ButtonState(1), 2);
}

TEST_F(ButtonsTest, SizableWindowTakesOnlyScrollBars) {
    Open(2, {14, 11, 20, 40}, {.sizable = true});
    tk.OpenButton(1, 1, "OK", {1, 1}, PushButton);
    tk.OpenButton(2, 1, "", {1, 5, 5, 5}, VerticalScrollBar);
    // Unlike a bad kind or state, a push button on a sizable window is skipped without an
    // exception.
    EXPECT_EQ(tk.ButtonState(1), 0);
    EXPECT_EQ(tk.ButtonState(2), 1);
    EXPECT_EQ(Text(14, 11, 4), "    ");
}

TEST_F(ButtonsTest, AtMostFiftyOverAllWindows) {
    for (int h = 1; h <= 30; ++h)
        tk.OpenButton(h, 1, "", {1, 1, 1, 1}, MouseArea);
    // Window 1 holds 30 already, so 20 more reach fifty and handle 21 is dropped.
    Open(2, {14, 11, 20, 40});
    for (int h = 1; h <= 30; ++h)
        tk.OpenButton(h, 1, "", {1, 1, 1, 1}, MouseArea);
    EXPECT_EQ(tk.ButtonState(20), 1);
    EXPECT_EQ(tk.ButtonState(21), 0);
    // Closing window 2 gives back its 20 places and makes window 1 current again.
    tk.CloseWindow(2);
    tk.OpenButton(31, 1, "", {1, 1, 1, 1}, MouseArea);  // room again
    EXPECT_EQ(tk.ButtonState(31), 1);
}

}  // namespace
}  // namespace pna
