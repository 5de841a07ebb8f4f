/*
 * Drives the two list choosers with keys and mouse clicks and checks the entry number they return,
 * where 0 means nothing was chosen. ChooseFromList shows its entries in one window, while
 * ChooseFromPages splits a longer list into pages of 15 and adds Next and Previous. Each hands
 * over to the other when the length suits it better. The row helpers serve both, since both
 * windows start at screen row 4 and grow with the entries on view.
 */
#include "ui/dialog_fixture.hpp"
#include "ui/dialogs.hpp"

namespace pna {
namespace {

// Entries are numbered from 1, as the results are, so "Entry 16" is expected to return 16.
std::vector<std::string> Entries(int count) {
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i)
        list.push_back("Entry " + std::to_string(i));
    return list;
}

// ChooseFromList's window 2 starts at screen row 4, column 20.
constexpr int kListEntryCol = 23;
constexpr int kListContinueCol = 24;
constexpr int kListCancelCol = 39;
// The title is on row 4 and the box's top edge on row 5, so entry 1 stands on row 6.
int EntryRow(int entry) {
    return entry + 5;
}
// Takes the number of entries on view, not in the whole list: 3 entries fill rows 6 to 8, the box
// closes on row 9 and the buttons stand on row 10.
int ButtonRow(int count) {
    return count + 7;
}

using ChooseFromListTest = DialogTest;

TEST_F(ChooseFromListTest, Layout) {
    term.Key(KeyEsc);
    EXPECT_EQ(ChooseFromList(app, 3, Entries(3), "Pick One"), 0);
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Text(s, 3, 19, 43), "┌" + Repeat("─", 41) + "┐");  // interior 4-10, 20-60
    EXPECT_EQ(Text(s, 11, 19, 1), "└");
    // 41 columns less 8 characters leave 33 spaces; the odd one goes to the right.
    EXPECT_EQ(Text(s, 4, 20, 41), std::string(16, ' ') + "Pick One" + std::string(17, ' '));
    EXPECT_EQ(Text(s, 5, 20, 40), "┌" + Repeat("─", 38) + "┐");
    EXPECT_EQ(Text(s, 9, 20, 40), "└" + Repeat("─", 38) + "┘");
    EXPECT_EQ(Text(s, EntryRow(1), kListEntryCol, 11), "[X] Entry 1");
    EXPECT_EQ(Text(s, EntryRow(2), kListEntryCol, 11), "[ ] Entry 2");
    EXPECT_EQ(Text(s, EntryRow(3), kListEntryCol, 11), "[ ] Entry 3");
    EXPECT_EQ(Text(s, ButtonRow(3), kListContinueCol, 12), "< Continue >");
    // Colour 14 marks the default button, the one Enter presses; the other has colour 0.
    EXPECT_EQ(s.At(ButtonRow(3), kListContinueCol).fore, 14);  // the default
    EXPECT_EQ(Text(s, ButtonRow(3), kListCancelCol, 10), "< Cancel >");
    EXPECT_EQ(s.At(ButtonRow(3), kListCancelCol).fore, 0);
    EXPECT_TRUE(BackgroundRestored());
}

TEST_F(ChooseFromListTest, KeysAndClicks) {
    struct Case {
        std::vector<InputEvent> events;
        int result;
    };
    const auto key = InputEvent::Press;
    // A click is two events, press and release, and the chooser waits for each of them separately.
    const auto click = [](int row, int col) {
        return std::vector<InputEvent>{InputEvent::MouseDown(row, col),
                                       InputEvent::MouseUp(row, col)};
    };
    const auto join = [](std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Up and Down wrap round the list, Tab switches between Continue and Cancel, and a click on an
    // entry selects it without closing the window. Cancel and Esc give 0 whatever is selected.
    const Case cases[] = {
        {{key(KeyEnter)}, 1},
        {{key(KeyDown), key(KeyEnter)}, 2},
        {{key(KeyDown), key(KeyDown), key(KeyDown), key(KeyEnter)}, 1},  // from 3 to 1
        {{key(KeyUp), key(KeyEnter)}, 3},                                // from 1 to 3
        {{key(KeyTab), key(KeyEnter)}, 0},
        {{key(KeyDown), key(KeyTab), key(KeyTab), key(KeyEnter)}, 2},
        {{key(KeyDown), key(KeyEsc)}, 0},
        {{key(KeySpace), key(KeyShiftTab), key(KeyLeft), key(KeyEnter)}, 1},  // ignored
        {join(click(EntryRow(3), kListEntryCol + 5), {key(KeyEnter)}), 3},
        {join(click(EntryRow(2), kListEntryCol), click(ButtonRow(3), kListContinueCol + 2)), 2},
        {join({key(KeyDown)}, click(ButtonRow(3), kListCancelCol + 2)), 0},
    };
    for (const Case& c : cases) {
        for (const InputEvent& event : c.events)
            term.Event(event);
        EXPECT_EQ(ChooseFromList(app, 3, Entries(3), "Pick"), c.result) << c.events.size();
        // An event left over would mean that the chooser closed too early, and it would also spill
        // into the next case.
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(BackgroundRestored());
    }
}

TEST_F(ChooseFromListTest, TheSelectionShowsAtOnceAndTabMovesTheDefault) {
    term.Click(EntryRow(2), kListEntryCol).Key(KeyTab).Key(KeyTab).Key(KeyEnter);
    EXPECT_EQ(ChooseFromList(app, 3, Entries(3), "Pick"), 2);
    // Waits 0 and 1 come before the press and the release, so wait 2 is the first screen after the
    // whole click and wait 3 the one after the first Tab.
    const CellScreen& afterClick = Wait(2);
    EXPECT_EQ(Text(afterClick, EntryRow(1), kListEntryCol, 3), "[ ]");
    EXPECT_EQ(Text(afterClick, EntryRow(2), kListEntryCol, 3), "[X]");
    const CellScreen& afterTab = Wait(3);
    EXPECT_EQ(afterTab.At(ButtonRow(3), kListContinueCol).fore, 0);
    EXPECT_EQ(afterTab.At(ButtonRow(3), kListCancelCol).fore, 14);
}

TEST_F(ChooseFromListTest, AnEmptyListShowsOnlyTheButtonsAndChoosesNothing) {
    term.Key(KeyEnter);
    // Enter presses Continue here, yet the result is 0 because there is no entry to select.
    EXPECT_EQ(ChooseFromList(app, 0, {}, "Choose Topic"), 0);
    EXPECT_EQ(Text(Wait(0), ButtonRow(0), kListContinueCol, 12), "< Continue >");
    EXPECT_EQ(Text(Wait(0), 8, 19, 1), "└");  // interior rows 4-7
}

// ChooseFromPages' window starts at screen row 4, column 15.
constexpr int kPageEntryCol = 18;
constexpr int kPageCancelCol = 30;
constexpr int kPageNextCol = 43;
constexpr int kPagePreviousCol = 54;

using ChooseFromPagesTest = DialogTest;

TEST_F(ChooseFromPagesTest, SixteenEntriesMakeTwoPagesAndEntryOneOfPageTwoIsSixteen) {
    // Tab goes from Continue to Cancel and on to Next, so two Tabs and Enter turn the page.
    term.Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // Next
    term.Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // Next on the last page: the same page
    term.Key(KeyEnter);
    // Entry 1 of page two is 15 + 1 = 16 in the whole list.
    EXPECT_EQ(ChooseFromPages(app, 16, Entries(16), "Choose a Pipe"), 16);
    const CellScreen& first = Wait(0);
    EXPECT_EQ(Text(first, 3, 14, 1), "┌");
    EXPECT_EQ(Text(first, EntryRow(1), kPageEntryCol, 11), "[X] Entry 1");
    EXPECT_EQ(Text(first, EntryRow(15), kPageEntryCol, 12), "[ ] Entry 15");
    EXPECT_EQ(Text(first, ButtonRow(15), 16, 12), "< Continue >");
    EXPECT_EQ(Text(first, ButtonRow(15), kPageCancelCol, 10), "< Cancel >");
    EXPECT_EQ(Text(first, ButtonRow(15), kPageNextCol, 8), "< Next >");
    EXPECT_EQ(Text(first, ButtonRow(15), kPagePreviousCol, 12), "< Previous >");
    EXPECT_EQ(Text(first, 23, 14, 1), "└");  // interior rows 4-22
    // Three events lead to page two, first seen at wait 3; three more ask for a page after it, and
    // wait 6 shows the same page.
    for (size_t wait : {3u, 6u}) {
        const CellScreen& second = Wait(wait);
        EXPECT_EQ(Text(second, EntryRow(1), kPageEntryCol, 12), "[X] Entry 16");
        EXPECT_EQ(second.At(ButtonRow(1), 16).fore, 14);  // "Continue" the default again
        EXPECT_EQ(Text(second, ButtonRow(1), kPageNextCol, 8), "< Next >");
        EXPECT_EQ(Text(second, 9, 14, 1), "└");  // interior rows 4-8
        // Page two is much shorter, so nothing of page one may remain where its window stood.
        EXPECT_FALSE(ScreenShows(second, "Entry 15"));
    }
    EXPECT_TRUE(BackgroundRestored());
}

// Results count through the whole list. Up wraps within the page: from 16, the first entry of page
// two, it goes to 30, and from 31 on page three to 40. A page turn makes Continue the default
// again, so each sequence counts its Tabs from there.
TEST_F(ChooseFromPagesTest, PagingKeysAndClicks) {
    struct Case {
        std::vector<int> keys;
        int result;
    };
    // 40 entries: pages of 15, 15 and 10.
    const Case cases[] = {
        {{KeyDown, KeyEnter}, 2},
        {{KeyTab, KeyTab, KeyTab, KeyEnter, KeyEnter}, 1},  // Previous on page 1 stays
        {{KeyTab, KeyTab, KeyEnter, KeyUp, KeyEnter}, 30},
        {{KeyTab, KeyTab, KeyEnter, KeyTab, KeyTab, KeyEnter, KeyUp, KeyEnter}, 40},
        {{KeyTab, KeyTab, KeyEnter, KeyTab, KeyTab, KeyTab, KeyEnter, KeyDown, KeyEnter}, 2},
        {{KeyTab, KeyTab, KeyTab, KeyTab, KeyEnter}, 1},  // Tab comes round to Continue
        {{KeyTab, KeyEnter}, 0},
        {{KeyTab, KeyTab, KeyEnter, KeyEsc}, 0},
    };
    for (const Case& c : cases) {
        for (int k : c.keys)
            term.Key(k);
        EXPECT_EQ(ChooseFromPages(app, 40, Entries(40), "Pick"), c.result) << c.keys.size();
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(BackgroundRestored());
    }
    // Entry 4 on page two is 15 + 4 = 19. The Next button is clicked on the row that belongs to a
    // full page of 15.
    term.Click(ButtonRow(15), kPageNextCol + 2).Click(EntryRow(4), kPageEntryCol).Key(KeyEnter);
    EXPECT_EQ(ChooseFromPages(app, 40, Entries(40), "Pick"), 19);
    term.Click(ButtonRow(15), kPageCancelCol + 2);
    EXPECT_EQ(ChooseFromPages(app, 40, Entries(40), "Pick"), 0);
}

// One page is enough for 15 entries, so the window has no paging buttons and Continue stands at
// the list chooser's column.
TEST_F(ChooseFromPagesTest, FifteenEntriesAreTheSinglePageChooser) {
    term.Key(KeyUp).Key(KeyEnter);
    EXPECT_EQ(ChooseFromPages(app, 15, Entries(15), "Pick"), 15);
    EXPECT_FALSE(ScreenShows(Wait(0), "Next"));
    EXPECT_FALSE(ScreenShows(Wait(0), "Previous"));
    EXPECT_EQ(Text(Wait(0), ButtonRow(15), kListContinueCol, 12), "< Continue >");
}

TEST_F(ChooseFromPagesTest, MoreThanSeventeenEntriesForTheListChooserArePaged) {
    // Page two holds 16, 17 and 18, so one Down from its first entry gives 17.
    term.Key(KeyTab).Key(KeyTab).Key(KeyEnter).Key(KeyDown).Key(KeyEnter);
    EXPECT_EQ(ChooseFromList(app, 18, Entries(18), "Pick"), 17);
    EXPECT_TRUE(ScreenShows(Wait(0), "Previous"));
}

}  // namespace
}  // namespace pna
