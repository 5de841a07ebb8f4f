// The choosers of one item and the commands that run the form of every item.

#include "forms/item_choosers.hpp"
#include "forms/all_item_forms.hpp"
#include "forms/forms_fixture.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

using ItemChooserTest = FormsTest;

// All keys are queued before the call, and Wait(i) is the screen shown when key i, counted from 0,
// was asked for. Page 1 takes three keys and page 2 another three, so page 2 first shows at wait 3
// and the form at wait 6. Page 2 starts at pipe 16, and two Downs reach its entry 3, which is pipe
// 15 + 3 = 18.
TEST_F(ItemChooserTest, TwentyPipesMakePagesOfFifteenAndFiveAndEntryThreeOfPageTwoIsPipe18) {
    app.net.pipeCount = 20;
    term.Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // Next
    term.Key(KeyDown).Key(KeyDown).Key(KeyEnter);
    term.Key(KeyEsc);  // the pipe form
    ChoosePipeToEdit(app);
    EXPECT_TRUE(term.Empty());
    const CellScreen& page1 = Wait(0);
    EXPECT_TRUE(ScreenShows(page1, "Enter Pipe to Edit"));
    EXPECT_EQ(PageEntry(page1, 1), "[X] Pipe Number  1");
    EXPECT_EQ(PageEntry(page1, 15), "[ ] Pipe Number  15");
    EXPECT_TRUE(ScreenShows(page1, "< Next >"));
    EXPECT_FALSE(ScreenShows(page1, "Pipe Number  16"));
    const CellScreen& page2 = Wait(3);
    EXPECT_EQ(PageEntry(page2, 1), "[X] Pipe Number  16");
    EXPECT_EQ(PageEntry(page2, 5), "[ ] Pipe Number  20");
    EXPECT_EQ(Text(page2, 13, 14, 1), "└");  // five entries: interior rows 4 to 12
    EXPECT_EQ(Title(Wait(6)), "          Input Flow Information for Pipe 18");
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(ItemChooserTest, EachChooserHasItsWordsAndOpensItsForm) {
    app.net.loopCount = 3;
    app.net.nodeCount = 2;
    // Up on the first entry wraps to the last, which is loop 3. These four keys take waits 0 to 3,
    // so the node chooser below starts at wait 4.
    term.Key(KeyUp).Key(KeyEnter).Key(KeyEsc).Key(KeyEsc);  // loop 3, its question, its form
    ChooseLoopToEdit(app);
    EXPECT_TRUE(ScreenShows(Wait(0), "Enter Loop to Edit"));
    EXPECT_TRUE(ScreenShows(Wait(0), "[X] Loop Number  1"));
    EXPECT_TRUE(ScreenShows(Wait(0), "[ ] Loop Number  3"));
    EXPECT_TRUE(ScreenShows(Wait(2), "How Many Pipes in Loop # 3"));

    term.Key(KeyDown).Key(KeyEnter).Key(KeyEsc);
    ChooseNodeToEdit(app);
    EXPECT_TRUE(ScreenShows(Wait(4), "Enter Node to Edit"));
    EXPECT_TRUE(ScreenShows(Wait(4), "[ ] Node Number  2"));
    EXPECT_EQ(Title(Wait(6)), "          Input Information for Node 2");

    term.Key(KeyEsc);  // the chooser cancelled: no form
    ChooseNodeToEdit(app);
    EXPECT_TRUE(term.Empty());
    // Four waits for the loop, three for the node and one for the cancelled chooser make eight; a
    // form opened after the cancel would add a ninth.
    EXPECT_EQ(term.screensAtWait.size(), 8u);
}

TEST_F(ItemChooserTest, ACountOfZeroShowsTheAlertAndNoChooser) {
    for (void (*chooser)(App&) : {ChooseLoopToEdit, ChoosePipeToEdit, ChooseNodeToEdit}) {
        const size_t before = term.screensAtWait.size();
        term.Key(KeyEnter);
        chooser(app);
        EXPECT_TRUE(term.Empty());
        // ASSERT ends the test here if nothing was shown, because back() on an empty list is
        // undefined.
        ASSERT_EQ(term.screensAtWait.size(), before + 1);
        const CellScreen& s = term.screensAtWait.back();
        EXPECT_TRUE(ScreenShows(s, "There is no initial information available to"));
        EXPECT_TRUE(ScreenShows(s, "and input this data."));
        // This tail is common to the loop, pipe and node entries, so one check serves all three
        // choosers.
        EXPECT_FALSE(ScreenShows(s, "Number  1"));
    }
}

TEST_F(ItemChooserTest, APipeChosenBeyondTheTableFailsWithCode9) {
    app.net.pipeCount = 201;
    // Thirteen times Next leads to page 14, past 13 * 15 = 195 pipes. That page holds pipes 196 to
    // 201, and Up wraps from its first entry to 201.
    for (int page = 1; page < 14; ++page)
        term.Key(KeyTab).Key(KeyTab).Key(KeyEnter);
    term.Key(KeyUp).Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { ChoosePipeToEdit(app); }), SubscriptOutOfRange);
    // The chooser lists as many pipes as the count says, even past the table; the error comes once
    // the pipe is chosen.
    EXPECT_TRUE(ScreenShows(term.screensAtWait.back(), "Pipe Number  201"));
}

using AllItemFormsTest = FormsTest;

TEST_F(AllItemFormsTest, CancelInOnePipeFormGoesOnToTheNext) {
    app.net.pipeCount = 3;
    TypeFields({"1", "2", "", "", "", ""});
    term.Keys("5").Key(KeyEsc);  // pipe 2 cancelled
    TypeFields({"3", "1", "", "", "", ""});
    AllPipeForms(app);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(app.net.pipes[1].toNode, 2);
    // The 5 typed before Esc is dropped, and pipe 3 still gets the keys meant for it.
    EXPECT_EQ(app.net.pipes[2].fromNode, 0);
    EXPECT_EQ(app.net.pipes[3].fromNode, 3);
    EXPECT_GT(FirstWaitShowing("Input Flow Information for Pipe 3"),
              FirstWaitShowing("Input Flow Information for Pipe 2"));
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(AllItemFormsTest, EveryLoopAndEveryNodeInTurnAndNothingWithoutACount) {
    app.net.loopCount = 2;
    app.net.nodeCount = 2;
    term.Key(KeyEsc).Key(KeyEsc);  // loop 1: no pipes
    term.Key(KeyEsc).Key(KeyEsc);  // loop 2
    AllLoopForms(app);
    EXPECT_TRUE(term.Empty());
    EXPECT_TRUE(ScreenShows(Wait(2), "How Many Pipes in Loop # 2"));
    term.Key(KeyEsc).Key(KeyEsc);
    AllNodeForms(app);
    EXPECT_TRUE(term.Empty());
    EXPECT_TRUE(ScreenShows(Wait(5), "Input Information for Node 2"));

    AllPipeForms(app);  // no pipes: nothing at all, not even the alert
    app.net.nodeCount = -2;
    AllNodeForms(app);
    // Two waits for each loop and one for each node make six, so neither the missing pipe count
    // nor the negative node count put up a screen.
    EXPECT_EQ(term.screensAtWait.size(), 6u);
}

}  // namespace
}  // namespace pna
