/*
 * Writes small help files, queues keys, runs the help dialog on them and checks the run-time error
 * code and the screens recorded at each wait for a key. The keys have to be queued before the
 * call, since the dialog takes them while it runs. A file is read twice: first for the titles of
 * the list, then, after a choice, for the topic whose number equals the chosen position. The
 * recorded screens pile up over several calls in one test, so later indexes go on from the earlier
 * runs.
 */
#include <cstdlib>

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"
#include "ui/dialog_fixture.hpp"
#include "ui/dialogs.hpp"

namespace pna {
namespace {

class ShowHelpFileTest : public DialogTest {
  protected:
    // The run-time error code ShowHelpFile ends with, 0 when it ends normally.
    int CodeOf(const std::string& path) {
        // The qualifier is needed: inside the class the plain name finds this member, which hides
        // the namespace function that takes a callable.
        return pna::CodeOf([&] { ShowHelpFile(app, path); });
    }
    // Builds one topic in file form. The numbers go in as given, so a test picks their separator
    // and what they declare: "2\n1" makes topic number 2 with one line. The bar after a text line
    // ends a row of the alert.
    static std::string Topic(const std::string& title, const std::string& numbers, int lineCount) {
        std::string text = "!\n" + title + "\n" + numbers + "\n";
        for (int i = 1; i <= lineCount; ++i)
            text += "Line " + std::to_string(i) + "|\n";
        return text;
    }
};

TEST_F(ShowHelpFileTest, TitlesAreCutAtTheCommaAndTheChosenTopicIsShown) {
    const std::string path = WriteFile("help.hlp",
                                       "Lines before the first topic are passed over\n"
                                       "!\nPipes, nodes\n1\n2\nPipe help one|\nPipe help two\n"
                                       "! anything after the mark\n   Loops\n2,1\nLoop help\n");
    // Screens 0 and 1 are the list before and after Down, screen 2 is the alert, which the last
    // Enter closes.
    term.Key(KeyDown).Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    const CellScreen& list = Wait(0);
    EXPECT_TRUE(ScreenShows(list, "Choose Topic"));
    EXPECT_EQ(Text(list, 6, 23, 10), "[X] Pipes ");
    EXPECT_EQ(Text(list, 7, 23, 10), "[ ] Loops ");
    EXPECT_EQ(Text(list, 9, 24, 12), "< Continue >");  // two entries: buttons on row 6
    // One line in rows 4-6 of columns 5-75: the text, the line, "OK".
    const CellScreen& alert = Wait(2);
    EXPECT_EQ(Text(alert, 4, 5, 71), std::string(31, ' ') + "Loop help" + std::string(31, ' '));
    EXPECT_EQ(Text(alert, 5, 4, 1), "├");
    EXPECT_TRUE(ScreenShows(alert, "< OK >"));
    EXPECT_EQ(Text(alert, 7, 4, 1), "└");
    EXPECT_TRUE(BackgroundRestored());

    // The second run adds screens 3 and 4, the list and the alert for the first entry.
    term.Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    const CellScreen& first = Wait(4);
    EXPECT_TRUE(ScreenShows(first, "Pipe help one"));
    EXPECT_TRUE(ScreenShows(first, "Pipe help two"));
    EXPECT_EQ(Text(first, 8, 4, 1), "└");  // two lines: rows 4-7
}

TEST_F(ShowHelpFileTest, TheChooserAnswersWithThePositionAndThePositionFindsTheNumber) {
    // Numbered out of order: the second entry finds the topic numbered 2, the first.
    const std::string path =
        WriteFile("help.hlp", Topic("First", "2\n1", 1) + "!\nSecond\n1\n1\nSecond text\n");
    term.Key(KeyDown).Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    EXPECT_TRUE(ScreenShows(Wait(2), "Line 1"));
}

TEST_F(ShowHelpFileTest, WindowsLineEndsAndNumbersOnOneLine) {
    const std::string path = WriteFile("help.hlp", "!\r\nOne\r\n1, 2\r\nA|\r\nB\r\n");
    term.Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    // Text is centred in the 71 columns from 5 to 75, so a single character stands at 5 + 35 = 40.
    // A carriage return kept as part of the line would upset this.
    EXPECT_EQ(Text(Wait(1), 4, 40, 1), "A");
    EXPECT_EQ(Text(Wait(1), 5, 40, 1), "B");
}

TEST_F(ShowHelpFileTest, AFileWithoutTopicsShowsAnEmptyListAndContinueShowsNothing) {
    const std::string path = WriteFile("help.hlp", "no marks here\n1\n1\ntext\n");
    term.Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    ASSERT_EQ(term.screensAtWait.size(), 1u);
    EXPECT_TRUE(ScreenShows(Wait(0), "< Continue >"));
    EXPECT_TRUE(ScreenShows(Wait(0), "< Cancel >"));
    EXPECT_FALSE(ScreenShows(Wait(0), "[X]"));
    EXPECT_TRUE(BackgroundRestored());
}

TEST_F(ShowHelpFileTest, CancelledListShowsNothing) {
    const std::string path = WriteFile("help.hlp", Topic("One", "1\n1", 1));
    term.Key(KeyEsc);
    EXPECT_EQ(CodeOf(path), 0);
    // Only the list waited for a key; an alert would have added a second screen.
    EXPECT_EQ(term.screensAtWait.size(), 1u);
}

TEST_F(ShowHelpFileTest, AMissingFileIsCode53) {
    EXPECT_EQ(CodeOf((Directory() / "pnahelp.hlp").string()), FileNotFound);
    EXPECT_EQ(CodeOf((Directory() / "no" / "pnahelp.hlp").string()), FileNotFound);
    EXPECT_EQ(CodeOf(Directory().string()), PathFileAccessError);  // a directory
    EXPECT_TRUE(term.screensAtWait.empty());
}

TEST_F(ShowHelpFileTest, APipeIsCode75AtOnceAndAHugeFileCode57) {
    const std::string pipe = (Directory() / "pipe.hlp").string();
    // Nothing writes to this pipe, so a blocking open for reading would hang. The alarm set below
    // would then end the test process after 10 seconds.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = (Directory() / "huge.hlp").string();
    // The file begins with a whole topic, so the error is due to the 3 MiB of text behind it.
    WriteBytes(huge, Topic("Huge", "1,1", 1) + std::string(3 << 20, 'x'));
    ::alarm(10);
    EXPECT_EQ(CodeOf(pipe), PathFileAccessError);
    EXPECT_EQ(CodeOf(huge), DeviceIoError);
    ::alarm(0);
    EXPECT_TRUE(term.screensAtWait.empty());
}

TEST_F(ShowHelpFileTest, AnEleventhTopicIsCode9) {
    std::string ten;
    for (int i = 1; i <= 10; ++i)
        ten += Topic("Topic " + std::to_string(i), std::to_string(i) + "\n1", 1);
    term.Key(KeyUp).Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(CodeOf(WriteFile("ten.hlp", ten)), 0);
    EXPECT_TRUE(ScreenShows(Wait(0), "[ ] Topic 10"));
    EXPECT_TRUE(ScreenShows(Wait(2), "Line 1"));

    // No key is queued for this call, because the error has to come while the titles are read,
    // before the list waits.
    EXPECT_EQ(CodeOf(WriteFile("eleven.hlp", ten + Topic("Topic 11", "11\n1", 1))),
              SubscriptOutOfRange);
}

TEST_F(ShowHelpFileTest, ATopicOverNineteenLinesIsNotShown) {
    const std::string path =
        WriteFile("help.hlp", Topic("Long", "1\n20", 20) + Topic("Full", "2\n19", 19));
    term.Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    EXPECT_EQ(term.screensAtWait.size(), 1u);  // the list only
    EXPECT_TRUE(BackgroundRestored());

    term.Key(KeyDown).Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    const CellScreen& full = Wait(3);
    EXPECT_TRUE(ScreenShows(full, "Line 19"));
    EXPECT_TRUE(ScreenShows(full, "< OK >"));
    // With 19 lines the text fills rows 4-22, the dividing line is row 23 and the button row 24. A
    // twentieth line would push the lower border to row 26.
    EXPECT_EQ(Text(full, 25, 4, 1), "└");  // rows 4-24
}

TEST_F(ShowHelpFileTest, ATopicCutShortByTheFileEndIsCode62) {
    // A mark without a title ends the first reading; the others the second.
    EXPECT_EQ(CodeOf(WriteFile("short.hlp", "!\n")), InputPastEnd);
    for (const char* text : {"!\nTitle\n", "!\nTitle\n1\n", "!\nTitle\n1\n3\nA\nB\n"}) {
        // These files have a title, so the list opens and takes the Enter. What the second reading
        // misses is both numbers, then the line count, then the third of three lines.
        term.Key(KeyEnter);
        EXPECT_EQ(CodeOf(WriteFile("short.hlp", text)), InputPastEnd) << text;
        EXPECT_TRUE(term.Empty());
    }
}

TEST_F(ShowHelpFileTest, NoTopicOfTheChosenNumberShowsNothing) {
    const std::string path = WriteFile("help.hlp", Topic("One", "5\n1", 1));
    // The first entry asks for topic number 1, while the file holds only number 5.
    term.Key(KeyEnter);
    EXPECT_EQ(CodeOf(path), 0);
    EXPECT_EQ(term.screensAtWait.size(), 1u);
}

// The help file shipped beside the program: every topic of every form fits.
TEST_F(ShowHelpFileTest, TheShippedHelpFileShowsEveryTopic) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    const std::string path = std::string(dataDir) + "/pnahelp.hlp";
    term.Key(KeyEsc);
    ASSERT_EQ(CodeOf(path), 0);
    std::vector<std::string> titles;
    // The entries start at row 6 and are at most ten; the first row without a bracket ends them.
    for (int row = 6; row <= 15; ++row) {
        const std::string entry = Text(Wait(0), row, 23, 36);
        if (entry.rfind("[", 0) != 0) break;
        // The mark and its space take four characters. In "[X] Pipes" the last letter is at index
        // 8, which gives a title of 8 - 3 = 5 characters.
        titles.push_back(entry.substr(4, entry.find_last_not_of(' ') - 3));
    }
    const std::vector<std::string> expected = {"Initial Information", "Loop Information",
                                               "Pipe Information",    "Node Information",
                                               "Headloss Calculator", "Flow Rate Calculator"};
    EXPECT_EQ(titles, expected);
    for (size_t topic = 1; topic <= titles.size(); ++topic) {
        for (size_t down = 1; down < topic; ++down)
            term.Key(KeyDown);
        term.Key(KeyEnter).Key(KeyEnter);
        const size_t before = term.screensAtWait.size();
        EXPECT_EQ(CodeOf(path), 0);
        // The run waits once when the list opens, once after each Down and once at the alert: 1 +
        // (topic - 1) + 1, so topic 3 adds 4 screens. A topic too long to show would add one
        // fewer.
        ASSERT_EQ(term.screensAtWait.size(), before + topic + 1) << topic;
        EXPECT_TRUE(ScreenShows(term.screensAtWait.back(), "< OK >")) << topic;
    }
}

// The loop form stores the number of pipes before its list form runs, so the
// loop topic must not promise that Cancel leaves the loop as it was.
TEST_F(ShowHelpFileTest, TheShippedLoopTopicSaysTheNumberOfPipesStays) {
    const char* dataDir = std::getenv("PNA_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    term.Key(KeyDown).Key(KeyEnter).Key(KeyEnter);
    ASSERT_EQ(CodeOf(std::string(dataDir) + "/pnahelp.hlp"), 0);
    const CellScreen& topic = term.screensAtWait.back();
    // This has to hold first, since the phrase that must be absent would be absent from a wrong
    // screen too.
    ASSERT_TRUE(ScreenShows(topic, "LOOP INFORMATION"));
    EXPECT_FALSE(ScreenShows(topic, "leaves the loop as it was"));
    EXPECT_TRUE(
        ScreenShows(topic, "number of pipes given first stays in any case (Esc there gives 0)."));
    EXPECT_TRUE(ScreenShows(topic, "more than 10 pipes is entered over several forms of 10."));
}

}  // namespace
}  // namespace pna
