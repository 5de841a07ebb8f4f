/*
 * Runs the file chooser against a scripted terminal and checks the name it returns, the screens it
 * showed and the current directory it leaves behind. Tests queue their keys before the call,
 * because the dialog takes them from the script as it runs: first the directory question, then the
 * list, then the closing message. A screen is recorded at each wait for input, so in an ordinary
 * run wait 0 is the question and wait 1 the list.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/app_test.hpp"
#include "ui/file_dialogs.hpp"

namespace pna {
namespace {

namespace fs = std::filesystem;

class ChooseFileTest : public AppTest {
  protected:
    // Names differ in case, prefix and ending, and d.pna is a directory, so one listing shows what
    // *.pna lets through: A.PNA, b.pna and c.Pna.
    ChooseFileTest() {
        for (const char* name : {"b.pna", "A.PNA", "c.Pna", ".hidden.pna", "notes.txt", "x.pnax"})
            WriteBytes(dir / name, "English\r\n");
        fs::create_directory(dir / "d.pna");
        fs::create_directory(dir / "nets");
        WriteBytes(dir / "nets/NET1.PNA", "");
        WriteBytes(dir / "nets/NET2.PNA", "");
        fs::create_directory(dir / "empty");
        start = fs::current_path();
    }
    // Replaces the proposed search directory with another text.
    void TypeDirectory(const std::string& text) {
        // The field opens with the proposed path in it, so each character needs a backspace;
        // /tmp/ab would take 7.
        for (size_t i = 0; i < start.string().size(); ++i)
            terminal.Key(KeyBackspace);
        terminal.Keys(text).Key(KeyEnter);
    }
    std::string Choose() {
        // No choice is reported as an empty string, so this other text reveals a call that never
        // delivered a result.
        std::string name = "not chosen";
        Drive([&] { name = ChooseFile(app, "*.pna"); });
        EXPECT_EQ(fs::current_path(), start);
        return name;
    }
    fs::path start;
};

// With the current directory gone the user is told so and may name another.
TEST_F(ChooseFileTest, ADeletedCurrentDirectoryIsNamedAndAnotherCanBeSearched) {
    fs::create_directory(dir / "gone");
    fs::current_path(dir / "gone");
    fs::remove(dir / "gone");
    terminal.Key(KeyEnter);                                  // the alert
    // No backspaces come first: without a current directory there is no proposal to erase.
    terminal.Keys(std::string(dir / "nets")).Key(KeyEnter);  // another directory
    terminal.Key(KeyEnter).Key(KeyEnter);                    // the first file, "You selected"
    std::string name;
    Drive([&] { name = ChooseFile(app, "*.pna"); });
    EXPECT_EQ(name, std::string(dir / "nets") + "/NET1.PNA");
    EXPECT_TRUE(
        ScreenShows(terminal.screensAtWait.at(0), "The current directory no longer exists."));
    // The current directory belongs to the whole process, so later tests would inherit the removed
    // one.
    fs::current_path(start);
}

TEST_F(ChooseFileTest, TheProposedDirectoryListsItsMatchingFilesSorted) {
    terminal.Key(KeyEnter);               // the directory as proposed
    terminal.Key(KeyDown).Key(KeyEnter);  // the second entry
    terminal.Key(KeyEnter);               // "You selected ..."
    EXPECT_EQ(Choose(), start.string() + "/b.pna");
    const int question = FirstWait("Enter Search Directory");
    ASSERT_EQ(question, 0);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[0], start.string()));
    const CellScreen& list = terminal.screensAtWait[1];
    int previousRow = 0;  // the names stand one under the other, in this order
    for (const char* name : {"A.PNA", "b.pna", "c.Pna"}) {
        const int row = RowShowing(list, name);
        EXPECT_GT(row, previousRow) << name;
        previousRow = row;
    }
    // The hidden file and d.pna end in .pna and are still left out; x.pnax shows that the pattern
    // must match to the end of the name.
    for (const char* left : {"hidden", "notes", "d.pna", "pnax"})
        EXPECT_FALSE(ScreenShows(list, left)) << left;
    EXPECT_TRUE(
        ScreenShows(terminal.screensAtWait.back(), "You selected " + start.string() + "/b.pna"));
}

TEST_F(ChooseFileTest, AnotherDirectoryIsSearchedAndTheStartOneIsCurrentAgain) {
    TypeDirectory(dir / "nets");
    terminal.Key(KeyDown).Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(Choose(), dir / "nets/NET2.PNA");
    EXPECT_GE(FirstWait("You selected " + dir / "nets/NET2.PNA"), 0);

    TypeDirectory(dir / "nets/");  // a trailing "/" is not doubled
    terminal.Key(KeyEnter).Key(KeyEnter);
    EXPECT_EQ(Choose(), dir / "nets/NET1.PNA");
}

TEST_F(ChooseFileTest, NoMatchTellsSoAndGivesNoName) {
    TypeDirectory(dir / "empty");
    terminal.Key(KeyEnter);
    EXPECT_EQ(Choose(), "");
    EXPECT_GE(FirstWait("No match to your file specification could be found."), 1);
}

TEST_F(ChooseFileTest, ACancelledListTellsSoAndGivesNoName) {
    terminal.Key(KeyEnter).Key(KeyEsc).Key(KeyEnter);
    EXPECT_EQ(Choose(), "");
    // Wait 0 is the question and wait 1 the list that Esc cancels, so the message cannot appear
    // before wait 2.
    EXPECT_GE(FirstWait("You selected CANCEL"), 2);
}

TEST_F(ChooseFileTest, ABadSearchDirectoryGivesNoNameWithoutAWord) {
    struct Case {
        const char* what;
        std::string typed;
    };
    // The directory nets does exist below the start directory, so it is refused for being
    // relative.
    const Case cases[] = {
        {"relative", "nets"},
        {"missing", dir / "missing"},
        {"a file", dir / "b.pna"},
        {"emptied", ""},
    };
    for (const Case& c : cases) {
        // FirstWait would otherwise still find screens from the case before.
        terminal.screensAtWait.clear();
        TypeDirectory(c.typed);
        EXPECT_EQ(Choose(), "") << c.what;
        EXPECT_TRUE(terminal.Empty()) << c.what;  // no alert waited for a key
        EXPECT_EQ(FirstWait("You selected"), -1) << c.what;
    }
    terminal.Key(KeyEsc);
    EXPECT_EQ(Choose(), "");
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(ChooseFileTest, TheStartDirectoryComesBackWhenTheDialogIsAbandoned) {
    TypeDirectory(dir / "nets");  // then the script ends inside the list
    // The list waits for a key that is not there, and the exception leaves through ChooseFile,
    // which must restore the directory on that path too.
    EXPECT_THROW(ChooseFile(app, "*.pna"), ScriptExhausted);
    EXPECT_EQ(fs::current_path(), start);
}

}  // namespace
}  // namespace pna
