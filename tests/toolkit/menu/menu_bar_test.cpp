/*
 * Drives a MenuBar from a scripted terminal and checks the picks it reports and the cells it
 * draws. SetUp defines the program's own menus, draws the bar over a patterned screen and keeps a
 * copy; a test then queues events, polls the bar and compares the screen with the copy to show
 * that a closed menu left nothing behind. What an open menu looked like is read from the
 * terminal's last presented screen, since the bar has taken its pull-down off the screen by the
 * time control returns. Tests that want other menus call InitMenus first and lay the bar out
 * again.
 */
#include "toolkit/menu_bar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

// The program's own menu bar, texts with their trailing blanks.
using MenuRow = MenuEntry;
// The expected positions and texts are worked out from this same table, so a change to the menus
// moves most expectations with it; the literal rows, picks and item names in the tests do not
// follow.
const std::span<const MenuEntry> kProgramMenus = ProgramMenuBar();

// Screen rows are compared at their full width, so a short expected text has to be filled up with
// blanks.
std::string Padded(std::string text) {
    text.resize(CellScreen::Cols, ' ');
    return text;
}

class MenuBarTest : public testing::Test {
  protected:
    // The order matters: the menus must be defined before the bar is shown, and the copy is taken
    // last so that it holds both the dots and the bar.
    void SetUp() override {
        bar.InitMenus();
        DefineMenuBar(bar);
        // The main screen's dots, so that a restore has something to get right.
        screen.Fill(1, 1, CellScreen::Rows, CellScreen::Cols, Cell{' ', 15, 1, false});
        for (int row = 2; row <= 24; row += 2) {
            for (int col = 2; col <= 78; col += 4)
                screen.Put(row, col, Cell{GlyphMiddleDot, 15, 1, false});
        }
        bar.ShowMenuBar();
        mainScreen = screen;
    }

    // Runs the bar on the script until it runs dry and returns what was on
    // the terminal when the bar waited for the next event.
    const CellScreen& ShownWhileOpen() {
        // The exception passes through the open bar, which closes and puts the screen back on the
        // way, so the next poll starts with a closed bar. The result refers to the terminal's own
        // record, and a later poll overwrites it: read it before polling again.
        EXPECT_THROW(bar.PollMenuKey(true), ScriptExhausted);
        return terminal.lastPresented;
    }

    // The column where each title's text starts, from the layout rule: column
    // 2 first, each title taking its length without trailing blanks + 2.
    static std::vector<int> TitleColumns() {
        // For the program's titles this gives 2, 13, 20, 31, 39 and 49: "Utilities" has 9 letters,
        // so "Input" starts at 2 + 9 + 2 = 13.
        std::vector<int> cols;
        int col = 2;
        for (const MenuRow& row : kProgramMenus) {
            if (row.item != 0) continue;
            cols.push_back(col);
            col += static_cast<int>(Trimmed(row.text).size()) + 2;
        }
        return cols;
    }

    // Finds a table row by menu and item number, where item 0 is the title. The result is
    // dereferenced unchecked, so the pair must exist in the table.
    static const MenuRow& Row(int menu, int item) {
        return *std::find_if(kProgramMenus.begin(), kProgramMenus.end(),
                             [&](const MenuRow& r) { return r.menu == menu && r.item == item; });
    }

    static int LongestItem(int menu) {
        int longest = 0;
        for (const MenuRow& row : kProgramMenus) {
            // Trailing blanks count here, unlike in the titles, because an item's full text sets
            // the width of its pull-down.
            if (row.menu == menu && row.item > 0)
                longest = std::max(longest, static_cast<int>(std::string(row.text).size()));
        }
        return longest;
    }

    // The bar is built on the screen and the terminal, so both must be declared before it: members
    // are constructed in the order of their declaration.
    ScriptedTerminal terminal;
    CellScreen screen;
    MenuBar bar{screen, terminal};
    CellScreen mainScreen;
};

TEST_F(MenuBarTest, TitlesLandWhereTheLayoutPlacesThem) {
    const std::vector<int> cols = TitleColumns();
    std::string expected(CellScreen::Cols, ' ');
    int title = 0;
    for (const MenuRow& row : kProgramMenus) {
        // Columns count from 1 and string positions from 0, hence the - 1.
        if (row.item == 0)
            expected.replace(cols[title++] - 1, Trimmed(row.text).size(), Trimmed(row.text));
    }
    // The layout rule is first held against a literal row, so that a mistake in TitleColumns
    // cannot hide the same mistake in the bar.
    EXPECT_EQ(expected, Padded(" Utilities  Input  Calculate  Output  Routines  Order"));
    EXPECT_EQ(screen.RowText(1), expected);

    // Bar colours across the row, the access letters in red.
    EXPECT_EQ(screen.At(1, 80), (Cell{' ', 0, 7, false}));
    EXPECT_EQ(screen.At(1, 2), (Cell{'U', 4, 7, false}));
    EXPECT_EQ(screen.At(1, 3), (Cell{'t', 0, 7, false}));
    // Order is reached by its third letter, at column 49 + 2 = 51; its O stays black, since Alt+O
    // belongs to Output.
    EXPECT_EQ(screen.At(1, cols[5] + 2), (Cell{'d', 4, 7, false}));
    EXPECT_EQ(screen.At(1, cols[5]), (Cell{'O', 0, 7, false}));
}

TEST_F(MenuBarTest, EachPullDownSitsUnderItsTitleAndEndsByColumn78) {
    const std::vector<int> cols = TitleColumns();
    const char letters[] = {'u', 'i', 'c', 'o', 'r', 'd'};
    for (int menu = 1; menu <= 6; ++menu) {
        SCOPED_TRACE(menu);
        terminal.Key(AltKey(letters[menu - 1]));
        const CellScreen& shown = ShownWhileOpen();
        // The frame starts one column before the title's text. After it come the check column, the
        // longest item and two more columns, so the right frame is at left + longest + 4.
        const int left = cols[menu - 1] - 1;
        const int right = left + LongestItem(menu) + 4;
        EXPECT_LE(right, 78);
        EXPECT_EQ(shown.At(2, left).ch, GlyphTopLeft);
        EXPECT_EQ(shown.At(2, right).ch, GlyphTopRight);
        // Row 2 is the top frame, and each entry of the table, separators included, takes one row
        // from row 3 on.
        int row = 3;
        for (const MenuRow& entry : kProgramMenus) {
            if (entry.menu != menu || entry.item == 0) continue;
            if (std::string(entry.text) == "-") {
                EXPECT_EQ(shown.At(row, left).ch, GlyphTeeRight);
                EXPECT_EQ(shown.At(row, left + 1).ch, GlyphHorizontal);
                EXPECT_EQ(shown.At(row, right).ch, GlyphTeeLeft);
            } else {
                // Position left + 1 of the string is column left + 2, just after the frame and the
                // check column.
                EXPECT_EQ(shown.RowBytes(row).substr(left + 1, std::string(entry.text).size()),
                          entry.text);
            }
            ++row;
        }
        EXPECT_EQ(shown.At(row, left).ch, GlyphBottomLeft);
        EXPECT_EQ(shown.At(row, right).ch, GlyphBottomRight);
        // Opening the menu was ended by the exhausted script, and even so the screen must be back
        // as it was.
        EXPECT_TRUE(SameCells(screen, mainScreen));
    }
}

TEST_F(MenuBarTest, APullDownTooFarRightMovesLeftToEndByColumn78) {
    bar.InitMenus();
    // The access position equals the menu number, so the same title answers to A, B, C and D in
    // turn, and Alt+D opens the fourth.
    for (int menu = 1; menu <= 4; ++menu)
        bar.SetMenuItem(menu, 0, 1, "ABCDEFGHIJKLMNO", menu);
    bar.SetMenuItem(4, 1, 1, std::string(30, 'x'), 1);
    bar.LayoutMenuBar();
    terminal.Key(AltKey('d'));
    const CellScreen& shown = ShownWhileOpen();
    // Title 4 starts at column 53; 30 + 3 interior columns and two frames.
    EXPECT_EQ(shown.At(2, 78).ch, GlyphTopRight);
    // Under its title the box would run from column 52 to 52 + 30 + 4 = 86. It is moved 8 columns
    // left and spans 44 to 78.
    EXPECT_EQ(shown.At(2, 78 - 34).ch, GlyphTopLeft);
    EXPECT_EQ(shown.RowBytes(3).substr(78 - 34 + 1, 30), std::string(30, 'x'));
}

TEST_F(MenuBarTest, OpeningHighlightsTheTitleAndTheFirstItem) {
    struct Case {
        int key;
        int menu;
    };
    const Case cases[] = {{KeyF10, 1}, {AltKey('c'), 3}, {AltKey('C'), 3}, {AltKey('d'), 6}};
    const std::vector<int> cols = TitleColumns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        terminal.Key(c.key);
        const CellScreen& shown = ShownWhileOpen();
        const int col = cols[c.menu - 1];
        const MenuRow& title = Row(c.menu, 0);
        const MenuRow& first = Row(c.menu, 1);
        // The title: cursor colours from one column before its text, access letter light red.
        EXPECT_EQ(shown.At(1, col - 1), (Cell{' ', 15, 0, false}));
        // accessPos counts from 1 within the text. A title's text starts at col, so its letter is
        // at col + accessPos - 1; an item's text starts one column later, after the check column,
        // so its letter is at col + accessPos.
        EXPECT_EQ(
            shown.At(1, col + title.accessPos - 1),
            (Cell{static_cast<unsigned char>(title.text[title.accessPos - 1]), 12, 0, false}));
        EXPECT_EQ(shown.At(1, col + title.accessPos).fore, 15);
        // The highlight takes in one blank on either side of the title, and the column after that
        // has the bar's colours again.
        const int end = col + static_cast<int>(Trimmed(title.text).size());
        EXPECT_EQ(shown.At(1, end), (Cell{' ', 15, 0, false}));
        EXPECT_EQ(shown.At(1, end + 1), (Cell{' ', 0, 7, false}));
        // The first item, highlighted: the check column, then the text.
        EXPECT_EQ(shown.At(3, col), (Cell{' ', 15, 0, false}));
        EXPECT_EQ(shown.RowBytes(3).substr(col, std::string(first.text).size()), first.text);
        EXPECT_EQ(
            shown.At(3, col + first.accessPos),
            (Cell{static_cast<unsigned char>(first.text[first.accessPos - 1]), 12, 0, false}));
        // The second: black on white, its access letter red.
        const MenuRow& second = Row(c.menu, 2);
        EXPECT_EQ(shown.At(4, col), (Cell{' ', 0, 7, false}));
        EXPECT_EQ(
            shown.At(4, col + second.accessPos),
            (Cell{static_cast<unsigned char>(second.text[second.accessPos - 1]), 4, 7, false}));
        EXPECT_EQ(shown.At(4, col + second.accessPos + 1).fore, 0);
    }
}

TEST_F(MenuBarTest, KeysMoveThroughTheMenusAndPick) {
    struct Case {
        std::vector<int> keys;
        int menu;
        int item;
    };
    // A letter picks its item at once in either case, without Enter, while Enter picks the
    // highlighted one. In menu 1 four downs go 1, 2, 4, 5, 7, so item 6 is passed over like the
    // separator at 3.
    const Case cases[] = {
        {{KeyF10, KeyEnter}, 1, 1},
        {{KeyF10, KeyDown, KeyDown, KeyEnter}, 1, 4},  // past the separator at 3
        {{KeyF10, KeyDown, KeyDown, KeyDown, KeyDown, KeyEnter}, 1, 7},
        {{KeyF10, KeyUp, KeyEnter}, 1, 10},  // wraps to the last item
        {{KeyF10, KeyUp, KeyDown, KeyEnter}, 1, 1},
        {{KeyF10, KeyRight, KeyDown, KeyDown, KeyEnter}, 2, 4},
        {{KeyF10, KeyLeft, KeyEnter}, 6, 1},  // wraps to the last menu
        {{KeyF10, KeyLeft, KeyLeft, KeyDown, KeyEnter}, 5, 2},
        {{KeyF10, KeyRight, KeyRight, KeyRight, KeyRight, KeyRight, KeyRight, KeyEnter}, 1, 1},
        {{AltKey('c'), KeyUp, KeyEnter}, 3, 13},
        {{AltKey('c'), KeyDown, KeyDown, KeyDown, KeyEnter}, 3, 5},
        {{KeyF10, 'x'}, 1, 10},
        {{KeyF10, 'X'}, 1, 10},
        {{KeyF10, KeyDown, 'r'}, 1, 5},
        {{AltKey('i'), 's'}, 2, 1},
        {{AltKey('i'), 'F'}, 2, 11},
        {{AltKey('o'), 'h'}, 4, 7},
        {{AltKey('c'), 'w'}, 3, 13},
        {{AltKey('c'), 'z'}, 3, 11},
        {{AltKey('d'), 'a'}, 6, 2},
        {{KeyF10, AltKey('r'), KeyDown, KeyEnter}, 5, 2},
        {{KeyF10, 'q', KeyDown, KeyEnter}, 1, 2},  // a letter no item has is ignored
        {{KeyCtrlX}, 1, 10},
        {{AltKey('c'), KeyCtrlX, KeyEnter}, 3, 1},  // shortcuts wait while the bar is open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menu << "," << c.item);
        for (int key : c.keys)
            terminal.Key(key);
        EXPECT_EQ(bar.PollMenuKey(true), MenuBar::MenuPick);
        // An empty script shows that the bar used up all the keys of the case and none is left to
        // disturb the next.
        EXPECT_TRUE(terminal.Empty());
        EXPECT_TRUE(bar.PickPending());
        // Reading Pending does not use up the pick: Menu and Item still give it afterwards. Once
        // all three have been read, nothing is pending.
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Pending), -1);
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), c.menu);
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), c.item);
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Pending), 0);
        EXPECT_FALSE(bar.PickPending());
        EXPECT_TRUE(SameCells(screen, mainScreen));
    }
}

TEST_F(MenuBarTest, LeavingWithoutAPickRestoresTheScreenExactly) {
    // The ways out are Esc, F10 a second time, a press outside the menu and, after opening
    // Calculate by mouse, a press on row 1 beside the titles.
    const std::vector<std::vector<InputEvent>> scripts = {
        {InputEvent::Press(KeyF10), InputEvent::Press(KeyDown), InputEvent::Press(KeyRight),
         InputEvent::Press(KeyEsc)},
        {InputEvent::Press(AltKey('o')), InputEvent::Press(KeyF10)},
        {InputEvent::Press(KeyF10), InputEvent::MouseDown(20, 70)},
        {InputEvent::MouseDown(1, 21), InputEvent::MouseUp(1, 21), InputEvent::MouseDown(1, 70)},
    };
    for (const auto& script : scripts) {
        for (const InputEvent& event : script)
            terminal.Event(event);
        EXPECT_EQ(bar.PollMenuKey(true), 0);
        // The press that closes the menu is used up by the bar and does not come back as an event
        // of its own.
        EXPECT_TRUE(terminal.Empty());
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Pending), 0);
        EXPECT_TRUE(SameCells(screen, mainScreen));
        EXPECT_EQ(screen.cursor, mainScreen.cursor);
    }
}

TEST_F(MenuBarTest, TheMouseOpensMenusAndPicksItems) {
    const std::vector<int> cols = TitleColumns();
    // A press on a title opens its menu; its release changes nothing.
    terminal.Click(1, cols[2] + 3);
    const CellScreen& shown = ShownWhileOpen();
    EXPECT_EQ(shown.At(1, cols[2]).back, 0);
    EXPECT_NE(shown.RowText(3).find("Inconsistency"), std::string::npos);

    // Click on "Hardy Cross" (item 3, row 5).
    terminal.Click(1, cols[2]).Click(5, cols[2] + 4);
    EXPECT_EQ(bar.PollMenuKey(true), MenuBar::MenuPick);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), 3);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), 3);

    // A click on another title moves there; a separator and the frame take no pick.
    const int separatorRow = 2 + 6;  // item 6 of Output
    // The bar must stay open through the last two of these clicks, as the click on row 3 is then
    // taken as item 1 of Output.
    terminal.Click(1, cols[0]).Click(1, cols[3]).Click(separatorRow, cols[3]).Click(2, cols[3]);
    terminal.Click(3, cols[3] + 2);
    EXPECT_EQ(bar.PollMenuKey(true), MenuBar::MenuPick);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), 4);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), 1);
    EXPECT_TRUE(SameCells(screen, mainScreen));

    // The release alone also opens (a terminal may report only that).
    terminal.Event(InputEvent::MouseUp(1, cols[4]));
    EXPECT_EQ(ShownWhileOpen().At(1, cols[4]).back, 0);

    // Off the titles row 1 opens nothing.
    terminal.Click(1, 70);
    // Click queues a press and a release, and with no menu to open each poll takes one of them and
    // returns 0.
    EXPECT_EQ(bar.PollMenuKey(true), 0);
    EXPECT_EQ(bar.PollMenuKey(true), 0);
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(MenuBarTest, ADisabledBarTakesNothing) {
    bar.DisableMenuBar();
    EXPECT_FALSE(bar.Enabled());
    struct Case {
        InputEvent event;
        int result;
    };
    // With the bar disabled a key comes back to the caller unchanged, shortcuts included, while a
    // press or release on the title Calculate gives 0.
    const Case cases[] = {
        {InputEvent::Press(KeyF10), KeyF10},     {InputEvent::Press(AltKey('c')), AltKey('c')},
        {InputEvent::Press(KeyCtrlX), KeyCtrlX}, {InputEvent::MouseDown(1, 22), 0},
        {InputEvent::MouseUp(1, 22), 0},
    };
    for (const Case& c : cases) {
        terminal.Event(c.event);
        EXPECT_EQ(bar.PollMenuKey(true), c.result);
        EXPECT_FALSE(bar.OfferEvent(c.event));
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Pending), 0);
        // The copy includes the bar, so disabling leaves it drawn as before.
        EXPECT_TRUE(SameCells(terminal.lastPresented, mainScreen));
    }
    EXPECT_TRUE(terminal.Empty());

    bar.EnableMenuBar();
    EXPECT_TRUE(bar.Enabled());
    terminal.Key(KeyCtrlX);
    EXPECT_EQ(bar.PollMenuKey(true), MenuBar::MenuPick);
}

TEST_F(MenuBarTest, ARunningWindowOffersItsEvents) {
    // OfferEvent receives the event that opens the menu and reads the following ones from the
    // terminal itself, so they must be queued beforehand: Alt+R opens menu 5, Down moves to item 2
    // and Enter picks it.
    terminal.Key(KeyDown).Key(KeyEnter);
    EXPECT_TRUE(bar.OfferEvent(InputEvent::Press(AltKey('r'))));
    EXPECT_TRUE(bar.PickPending());
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), 5);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), 2);

    // An event that opens nothing is declined, which leaves it to the window: a plain letter, an
    // Alt letter no title has, and a press below row 1.
    EXPECT_FALSE(bar.OfferEvent(InputEvent::Press('a')));
    EXPECT_FALSE(bar.OfferEvent(InputEvent::Press(AltKey('z'))));
    EXPECT_FALSE(bar.OfferEvent(InputEvent::MouseDown(5, 20)));
    EXPECT_FALSE(bar.PickPending());
}

TEST_F(MenuBarTest, PollingWithoutWaitingReturnsTheKeyOrNothing) {
    // The script is empty here, and a poll that does not wait returns 0 where a waiting one would
    // throw ScriptExhausted.
    EXPECT_EQ(bar.PollMenuKey(false), 0);
    terminal.Key('a');
    EXPECT_EQ(bar.PollMenuKey(false), 'a');
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), 0);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), 0);
    // A poll that does not wait still brings the screen to the terminal.
    EXPECT_GT(terminal.presents, 0);
}

TEST_F(MenuBarTest, AShortcutIsReplacedByALaterBindingOfTheSameItem) {
    bar.SetMenuShortcut(1, 10, KeyF2);
    terminal.Key(KeyCtrlX).Key(KeyF2);
    // Ctrl+X lost its binding when item 10 got F2, so it comes back as a plain key.
    EXPECT_EQ(bar.PollMenuKey(true), KeyCtrlX);
    EXPECT_EQ(bar.PollMenuKey(true), MenuBar::MenuPick);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), 1);
    EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), 10);
}

TEST_F(MenuBarTest, AStateOutOfRangeBeepsAndChangesNothing) {
    struct Case {
        int menu;
        int item;
        int state;
        int beeps;
    };
    // A bad state beeps: 2 is too high for a title though an item takes it as checked, and 3 is
    // too high for an item. A menu or item number out of range is ignored in silence.
    const Case cases[] = {
        {1, 0, 2, 1}, {1, 0, -2, 1}, {1, 1, 3, 1},  {1, 1, -2, 1},
        {0, 1, 1, 0}, {11, 1, 1, 0}, {1, 21, 1, 0}, {1, -1, 1, 0},
    };
    for (const Case& c : cases) {
        // The terminal's count runs on through the cases, so each one looks at the difference.
        const int before = terminal.beeps;
        bar.SetMenuItem(c.menu, c.item, c.state, "Changed", 1);
        EXPECT_EQ(terminal.beeps - before, c.beeps);
    }
    // Laying out and drawing again would bring any changed title to light; opening menu 1 below
    // does the same for its first item.
    bar.LayoutMenuBar();
    bar.ShowMenuBar();
    EXPECT_TRUE(SameCells(screen, mainScreen));
    terminal.Key(KeyF10);
    EXPECT_NE(ShownWhileOpen().RowText(3).find("Online Help Function"), std::string::npos);
}

TEST_F(MenuBarTest, TheWidthCheckStopsABarWiderThanTheScreen) {
    struct Case {
        std::vector<std::string> titles;
        bool fits;
    };
    const std::string fifteen(15, 'T');
    // Four titles of 15 put the fifth at 2 + 4 x 17 = 70. With 9 letters and 2 blanks the count
    // reaches 80 and fits; with 10 letters it is 81. The third case shows that trailing blanks do
    // not count.
    const Case cases[] = {
        {{fifteen, fifteen, fifteen, fifteen, std::string(9, 'T')}, true},  // exactly 80
        {{fifteen, fifteen, fifteen, fifteen, std::string(10, 'T')}, false},
        {{fifteen + "   ", fifteen, fifteen, fifteen, std::string(9, 'T') + "      "}, true},
        {std::vector<std::string>(10, fifteen), false},
    };
    for (const Case& c : cases) {
        bar.InitMenus();
        for (size_t m = 0; m < c.titles.size(); ++m)
            bar.SetMenuItem(static_cast<int>(m) + 1, 0, 1, c.titles[m], 1);
        const int beeps = terminal.beeps;
        if (c.fits) {
            EXPECT_NO_THROW(bar.LayoutMenuBar());
            EXPECT_EQ(terminal.beeps, beeps);
        } else {
            try {
                bar.LayoutMenuBar();
                ADD_FAILURE() << "a bar wider than the screen was laid out";
            } catch (const ToolkitFatal& fatal) {
                EXPECT_STREQ(fatal.what(), "Menu bar longer than screen!  Cannot function!");
            }
            EXPECT_EQ(terminal.beeps, beeps + 1);
            // SetUp had drawn the bar on this row, so a blank row shows that nothing of it or of
            // the new titles remains.
            EXPECT_EQ(screen.RowText(1), std::string(CellScreen::Cols, ' '));
        }
    }
}

TEST_F(MenuBarTest, DisabledAndCheckedItems) {
    bar.InitMenus();
    // In order these are text, background, access letter, disabled text, highlighted text, its
    // background and its access letter, as the cells checked below show.
    bar.SetMenuColors({Black, White, Red, DarkGrey, BrightWhite, Black, LightRed});
    bar.SetMenuItem(1, 0, 1, "File", 1);
    // State 0 disables an entry, 1 enables it and 2 enables it with a check mark.
    bar.SetMenuItem(1, 1, 0, "Open", 1);
    bar.SetMenuItem(1, 2, 2, "Wrap", 1);
    bar.SetMenuItem(1, 4, 1, "Quit", 1);  // item 3 absent: no row
    bar.SetMenuItem(2, 0, 0, "Edit", 1);
    bar.SetMenuItem(2, 1, 1, "Undo", 1);
    bar.SetMenuShortcut(1, 1, KeyF3);
    bar.SetMenuShortcut(2, 1, KeyF4);
    bar.LayoutMenuBar();
    bar.ShowMenuBar();
    // "File" starts at column 2, so "Edit" starts at 2 + 4 + 2 = 8. A disabled title shows its
    // access letter in the disabled colour as well.
    EXPECT_EQ(screen.At(1, 8), (Cell{'E', 8, 7, false}));

    terminal.Key(KeyF10);
    const CellScreen& shown = ShownWhileOpen();
    EXPECT_EQ(shown.At(3, 3), (Cell{'O', 8, 7, false}));
    // "Open" on row 3 cannot be chosen, so the highlight starts on "Wrap", which has its check
    // mark in the column before the text.
    EXPECT_EQ(shown.At(4, 2), (Cell{GlyphCheck, 15, 0, false}));  // first enabled item
    // With no row for item 3, item 4 moves up to row 5; from here on the row is no longer the item
    // number + 2.
    EXPECT_EQ(shown.RowBytes(5).substr(2, 4), "Quit");
    EXPECT_EQ(shown.At(6, 1).ch, GlyphBottomLeft);

    struct Case {
        std::vector<int> keys;
        int result;
        int item;
    };
    // The first case starts on 2, goes to 4 and wraps past "Open" back to 2. F3 belongs to a
    // disabled item and F4 to an enabled item in a disabled menu; both come back as plain keys, as
    // does Alt+E.
    const Case cases[] = {
        {{KeyF10, KeyDown, KeyDown, KeyEnter}, MenuBar::MenuPick, 2},  // skips "Open"
        {{KeyF10, KeyUp, KeyEnter}, MenuBar::MenuPick, 4},
        {{KeyF10, 'o', 'w'}, MenuBar::MenuPick, 2},
        {{KeyF10, KeyRight, KeyEnter}, MenuBar::MenuPick, 2},  // "Edit" cannot open
        {{KeyF3}, KeyF3, 0},
        {{KeyF4}, KeyF4, 0},
        {{AltKey('e')}, AltKey('e'), 0},
    };
    for (const Case& c : cases) {
        for (int key : c.keys)
            terminal.Key(key);
        EXPECT_EQ(bar.PollMenuKey(true), c.result);
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Menu), c.item == 0 ? 0 : 1);
        EXPECT_EQ(bar.MenuSelection(MenuSelect::Item), c.item);
        EXPECT_TRUE(terminal.Empty());
    }
}

TEST_F(MenuBarTest, InitMenusEmptiesTheBarAndSetsTheDefaultColours) {
    bar.InitMenus();
    bar.LayoutMenuBar();
    terminal.Key(KeyF10).Key(KeyCtrlX);
    // With no menus defined F10 has nothing to open, and Ctrl+X shows that InitMenus dropped the
    // shortcuts too.
    EXPECT_EQ(bar.PollMenuKey(true), KeyF10);
    EXPECT_EQ(bar.PollMenuKey(true), KeyCtrlX);

    bar.SetMenuItem(1, 0, 1, "File", 1);
    bar.SetMenuItem(1, 1, 1, "Open", 1);
    bar.LayoutMenuBar();
    bar.ShowMenuBar();
    EXPECT_EQ(screen.RowText(1), Padded(" File"));
    // By default the access letter is bright white, both on the bar and in the highlight, and
    // highlighted text is white on black.
    EXPECT_EQ(screen.At(1, 2), (Cell{'F', 15, 7, false}));
    EXPECT_EQ(screen.At(1, 3), (Cell{'i', 0, 7, false}));
    terminal.Key(KeyF10);
    const CellScreen& shown = ShownWhileOpen();
    EXPECT_EQ(shown.At(1, 3), (Cell{'i', 7, 0, false}));
    EXPECT_EQ(shown.At(3, 3), (Cell{'O', 15, 0, false}));
}

// Any stream of keys and clicks leaves the bar closed, the screen as it was,
// and only real items picked.
TEST_F(MenuBarTest, RandomEventStreamsLeaveTheBarSane) {
    const std::vector<int> keys = {KeyF10,      KeyEsc,      KeyEnter,    KeyUp,  KeyDown,
                                   KeyLeft,     KeyRight,    KeyHome,     KeyTab, KeyCtrlX,
                                   AltKey('c'), AltKey('d'), AltKey('z'), 'x',    'H',
                                   'a',         'q',         ' ',         200,    KeyF1};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed repeats the same stream on every run, so the traced seed is enough to
        // reproduce a failure.
        std::mt19937 random(seed);
        for (int n = 0; n < 300; ++n) {
            // Picks 0 to 19 take a key from the list and 20 to 23 make a mouse event, a press if
            // the number is odd and a release if even.
            const int pick = static_cast<int>(random() % (keys.size() + 4));
            if (pick < static_cast<int>(keys.size())) {
                terminal.Key(keys[pick]);
            } else {
                // A quarter of the mouse events are put on row 1, because spread evenly over 25
                // rows few would reach a title.
                const int row = static_cast<int>(random() % 4 == 0 ? 1 : random() % 25 + 1);
                const int col = static_cast<int>(random() % 80 + 1);
                terminal.Event(pick % 2 ? InputEvent::MouseDown(row, col)
                                        : InputEvent::MouseUp(row, col));
            }
        }
        // One poll may use up several events, as the bar keeps reading while a menu is open, so
        // the loop goes on until the script is empty rather than counting to 300.
        while (!terminal.Empty()) {
            try {
                if (bar.PollMenuKey(true) == MenuBar::MenuPick) {
                    const int menu = bar.MenuSelection(MenuSelect::Menu);
                    const int item = bar.MenuSelection(MenuSelect::Item);
                    const auto row = std::find_if(
                        kProgramMenus.begin(), kProgramMenus.end(),
                        [&](const MenuRow& r) { return r.menu == menu && r.item == item; });
                    // A pick must name an entry of the table that is neither a title nor a
                    // separator.
                    ASSERT_NE(row, kProgramMenus.end()) << menu << "," << item;
                    EXPECT_GT(item, 0);
                    EXPECT_STRNE(row->text, "-");
                }
            } catch (const ScriptExhausted&) {
            }
            // This is checked after a pick, a plain return and an exhausted script alike; the last
            // happens when the stream ends with a menu open.
            ASSERT_TRUE(SameCells(screen, mainScreen));
        }
        EXPECT_FALSE(bar.PickPending());
    }
}

}  // namespace
}  // namespace pna
