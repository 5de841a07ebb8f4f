/*
 * The HelpPages tests compare the stored page texts with a table of expected facts and check that
 * they fit their windows. The ShowHelp tests queue the keys first and then call ShowHelp, which
 * uses them up while the terminal keeps a copy of the screen at each wait. Those copies are then
 * reduced to a sequence of "list" and page headings, which is compared with the path the topic
 * should take. A script therefore has to hold enough keys to leave the help again.
 */
#include "ui/online_help.hpp"

#include "ui/dialog_fixture.hpp"
#include "ui/help_pages.hpp"

namespace pna {
namespace {

// The expected shape of one help page. Rows are screen rows counted from 1, both ends included,
// and the texts keep the '|' that ends a row.
struct PageFacts {
    HelpPageName name;
    int lines;
    int firstRow, lastRow;
    std::string_view first, second;
};

// PageH and PageI share the heading "EXAMPLE LOOP", so only their second lines tell them apart
// here.
constexpr PageFacts kFacts[] = {
    {PageA, 10, 9, 21, "USING PNA|",
     "This is a program which performs Hardy Cross Calculations for|"},
    {PageB, 16, 5, 22, "STARTING YOUR PROJECT|",
     "The first step in using the computer program is to specify the initial|"},
    {PageC, 16, 5, 23, "ENTERING PIPE INFORMATION (page 1)|",
     "You will be required to enter certain information for each pipe|"},
    {PageD, 11, 5, 23, "ENTERING PIPE INFORMATION (page 2)|",
     "For simplicity in entering pipe information always assume|"},
    {PageE, 14, 5, 23, "ENTERING NODE INFORMATION|",
     "The input node information is basically the X-Y-Z coordinates|"},
    {PageF, 17, 5, 23, "CALCULATION ROUTINES|",
     "The calculation routines allow the user the flexibility to|"},
    {PageG, 11, 5, 23, "OUTPUT ROUTINES|",
     "The first four ouptput routines; Flow Data, Node Data, Balance|"},
    {PageH, 16, 3, 22, "EXAMPLE LOOP|",
     "The Following Loop Will Have the Following Input Information:||"},
    {PageI, 17, 3, 22, "EXAMPLE LOOP|",
     "The Following Loops Will Have the Following Input Information:||"},
};

TEST(HelpPages, LinesRowsAndWidths) {
    for (const PageFacts& facts : kFacts) {
        const HelpPage& page = HelpPageText(facts.name);
        SCOPED_TRACE(facts.first);
        ASSERT_EQ(static_cast<int>(page.lines.size()), facts.lines);
        EXPECT_EQ(page.firstRow, facts.firstRow);
        EXPECT_EQ(page.lastRow, facts.lastRow);
        EXPECT_EQ(page.lines[0], facts.first);
        EXPECT_EQ(page.lines[1], facts.second);
        for (int i = 0; i < facts.lines; ++i) {
            const bool last = i == facts.lines - 1;
            // Lines are joined without a separator, so each but the last must carry its own '|'. A
            // missing one would run two rows together.
            EXPECT_EQ(page.lines[i].ends_with('|'), !last) << i;
        }
        // On the screen: at most 70 columns a row, and the rows above the
        // alert's line and buttons hold every row of text.
        const std::string text = JoinedPage(page) + "|";
        // Counts rows by their closing '|', which is why one was added after the last line. A line
        // ending in "||" counts as two rows, the second blank. PageA spans rows 9 to 21, 13 in
        // all, which leaves 11 for text.
        int rows = 0;
        for (size_t start = 0, bar; (bar = text.find('|', start)) != std::string::npos;
             start = bar + 1, ++rows)
            EXPECT_LE(bar - start, 70u) << text.substr(start, bar - start);
        EXPECT_LE(rows, facts.lastRow - facts.firstRow + 1 - 2);
    }
}

// Rows centred one by one shift against each other when their lengths differ, which would break up
// a drawing made of several rows.
TEST(HelpPages, DrawingRowsShareOneWidthSoThatCentringKeepsThemAligned) {
    // The ranges are zero-based line indices with both ends included, so {4, 5} compares two
    // lines.
    const std::pair<HelpPageName, std::pair<int, int>> drawings[] = {
        {PageD, {4, 5}}, {PageD, {7, 8}}, {PageH, {2, 8}}, {PageI, {2, 6}}};
    for (const auto& [name, range] : drawings) {
        const HelpPage& page = HelpPageText(name);
        for (int i = range.first; i <= range.second; ++i)
            EXPECT_EQ(page.lines[i].size(), page.lines[range.first].size()) << name << " " << i;
    }
}

class ShowHelpTest : public DialogTest {
  protected:
    // Queues the keys that open a topic, counted from 1. The list starts on topic 1, so topic 4
    // takes three Downs and Enter. The list is on view at waits 0 to topic - 1, and what the topic
    // opens first appears at wait `topic`.
    void Choose(int topic) {
        for (int i = 1; i < topic; ++i)
            term.Key(KeyDown);
        term.Key(KeyEnter);
    }
    void Continue() { term.Key(KeyEnter); }
    // A page opens with "Continue" as the answer to Enter, so one Tab is needed to reach "Cancel".
    // The page is thus on view at two waits.
    void Cancel() { term.Key(KeyTab).Key(KeyEnter); }
    // The first line of the help page on view at a wait, "" for none.
    std::string PageOnView(size_t wait) const {
        // A page counts only if its heading and both buttons show and the list's title does not.
        // Topics 8 and 9 both give "EXAMPLE LOOP".
        const CellScreen& s = Wait(wait);
        for (const PageFacts& facts : kFacts) {
            const std::string first(facts.first.substr(0, facts.first.size() - 1));
            if (ScreenShows(s, first) && ScreenShows(s, "< Continue >") &&
                ScreenShows(s, "< Cancel >") && !ScreenShows(s, "Select Help Topic"))
                return first;
        }
        return "";
    }
    // What the user saw at each wait: "list" or a page's first line.
    std::vector<std::string> Seen() const {
        // Runs of the same view are merged, since moving down the list or tabbing on a page adds
        // waits without changing the view. Two pages with the same heading in direct succession
        // would also merge into one entry.
        std::vector<std::string> seen;
        for (size_t i = 0; i < term.screensAtWait.size(); ++i) {
            const std::string page = PageOnView(i);
            if (!page.empty() && (seen.empty() || seen.back() != page)) seen.push_back(page);
            if (page.empty() && (seen.empty() || seen.back() != "list")) seen.push_back("list");
        }
        return seen;
    }
};

// A single Esc is the whole script, so there is one wait and it shows the list as it opens.
TEST_F(ShowHelpTest, TheListOpensWithUsingPnaSelectedAndEscLeaves) {
    term.Key(KeyEsc);
    ShowHelp(app);
    ASSERT_EQ(term.screensAtWait.size(), 1u);
    const CellScreen& list = Wait(0);
    EXPECT_TRUE(ScreenShows(list, "Select Help Topic"));
    const char* entries[] = {"Using PNA",
                             "Starting Your Project",
                             "Entering Loop Information",
                             "Entering Pipe Information",
                             "Entering Node Information",
                             "Calculation Routines",
                             "Output Routines",
                             "1 Loop Example",
                             "2 Loop Example",
                             "Exit Help"};
    for (int i = 0; i < 10; ++i) {
        // The ten entries stand in rows 6 to 15 from column 23. The 4 extra cells are the "[X] "
        // or "[ ] " mark.
        EXPECT_EQ(Text(list, i + 6, 23, 4 + static_cast<int>(std::string_view(entries[i]).size())),
                  std::string(i == 0 ? "[X] " : "[ ] ") + entries[i]);
    }
    EXPECT_TRUE(BackgroundRestored());
}

TEST_F(ShowHelpTest, ExitHelpLeavesAtOnce) {
    Choose(10);
    ShowHelp(app);
    EXPECT_EQ(Seen(), std::vector<std::string>{"list"});
    EXPECT_TRUE(term.Empty());
}

// "Cancel" does not always leave the help: after topics 7 and 8 it goes back to the list just as
// "Continue" does. Topic 3 shows the page of topic 2, and topic 4, with its two pages, has a test
// of its own.
TEST_F(ShowHelpTest, PageSequences) {
    struct Case {
        int topic;
        bool cancel;                    // else Continue
        std::vector<std::string> seen;  // after the list, up to the list again or the end
        bool backToList;
    };
    const bool cont = false;
    const bool cancel = true;
    const Case cases[] = {
        {1, cont, {"USING PNA"}, true},
        {1, cancel, {"USING PNA"}, false},
        {2, cont, {"STARTING YOUR PROJECT"}, true},
        {3, cancel, {"STARTING YOUR PROJECT"}, false},
        {5, cont, {"ENTERING NODE INFORMATION"}, true},
        {6, cancel, {"CALCULATION ROUTINES"}, false},
        {7, cancel, {"OUTPUT ROUTINES"}, true},
        {7, cont, {"OUTPUT ROUTINES"}, true},
        {8, cancel, {"EXAMPLE LOOP"}, true},
        {9, cancel, {"EXAMPLE LOOP"}, false},
        {9, cont, {"EXAMPLE LOOP"}, true},
    };
    for (const Case& c : cases) {
        // The terminal keeps adding screens from one run to the next, so without this Seen would
        // also report the earlier cases.
        term.screensAtWait.clear();
        Choose(c.topic);
        if (c.cancel) {
            Cancel();
        } else {
            Continue();
        }
        // Esc leaves the list only where the help returns to it. Queued in the other cases, it
        // would be left over and fail the Empty check.
        if (c.backToList) term.Key(KeyEsc);
        ShowHelp(app);
        std::vector<std::string> expected = {"list"};
        expected.insert(expected.end(), c.seen.begin(), c.seen.end());
        if (c.backToList) expected.push_back("list");
        EXPECT_EQ(Seen(), expected) << c.topic;
        EXPECT_TRUE(term.Empty()) << c.topic;
        EXPECT_TRUE(BackgroundRestored()) << c.topic;
    }
}

TEST_F(ShowHelpTest, PipeTopicCancelOnTheFirstPageStillShowsTheSecond) {
    Choose(4);
    Cancel();  // page C: the answer is not looked at
    Cancel();  // page D: leaves
    ShowHelp(app);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"list", "ENTERING PIPE INFORMATION (page 1)",
                                                "ENTERING PIPE INFORMATION (page 2)"}));
    EXPECT_TRUE(term.Empty());

    term.screensAtWait.clear();
    Choose(4);
    term.Key(KeyEsc);  // Esc on page C answers "Cancel"
    Continue();
    term.Key(KeyEsc);
    ShowHelp(app);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"list", "ENTERING PIPE INFORMATION (page 1)",
                                                "ENTERING PIPE INFORMATION (page 2)", "list"}));
}

TEST_F(ShowHelpTest, EscOnAPageLeavesTheHelp) {
    Choose(1);
    term.Key(KeyEsc);
    ShowHelp(app);
    // No "list" follows the page, so Esc took the way of "Cancel" and not that of "Continue".
    EXPECT_EQ(Seen(), (std::vector<std::string>{"list", "USING PNA"}));
}

TEST_F(ShowHelpTest, TopicsTwoAndThreeShowTheSamePage) {
    Choose(2);
    Continue();
    Choose(3);
    Continue();
    term.Key(KeyEsc);
    ShowHelp(app);
    const int second = FirstWaitShowing("STARTING YOUR PROJECT");
    ASSERT_GE(second, 0);
    // With the first page at wait 2, the list is on view at waits 3, 4 and 5, before Down, Down
    // and Enter. `third` is thus 5, the last wait on the list, and the page is at wait 6.
    const int third = second + 3;  // the list, Down, Down, Enter in between
    ASSERT_LT(third + 1, static_cast<int>(term.screensAtWait.size()));
    EXPECT_EQ(PageOnView(third + 1), "STARTING YOUR PROJECT");
    for (int row = 1; row <= CellScreen::Rows; ++row)
        EXPECT_EQ(Wait(second).RowText(row), Wait(third + 1).RowText(row)) << row;
}

// Pairs each topic with the first text row of the page it opens. The frame's top edge is one row
// higher, between columns 4 and 76.
TEST_F(ShowHelpTest, PagesOpenInTheirRows) {
    const std::pair<int, int> topicTop[] = {{1, 9}, {2, 5}, {4, 5}, {5, 5},
                                            {6, 5}, {7, 5}, {8, 3}, {9, 3}};
    for (const auto& [topic, top] : topicTop) {
        term.screensAtWait.clear();
        Choose(topic);
        term.Key(KeyEsc);
        // The first Esc only moves on from page C to page D, so a second one is needed to leave.
        if (topic == 4) term.Key(KeyEsc);
        // Esc on these pages returns to the list, which takes another Esc to close.
        if (topic == 7 || topic == 8) term.Key(KeyEsc);
        ShowHelp(app);
        // After topic - 1 Downs and one Enter, this wait is the first with the page on view.
        const CellScreen& page = Wait(topic);
        EXPECT_EQ(Text(page, top - 1, 4, 1), "┌") << topic;
        EXPECT_EQ(Text(page, top - 1, 76, 1), "┐") << topic;
        EXPECT_EQ(Text(page, top, 5, 71).find_first_not_of(' ') != std::string::npos, true)
            << topic;
    }
}

}  // namespace
}  // namespace pna
