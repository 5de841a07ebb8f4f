/*
 * Drives ChooseDestination with scripted keys and checks what it returns, which screens it shows
 * and what it leaves open in app.report. Pick() and the typed names only queue keys; Choose() then
 * runs the chooser, so the keys must come first. A successful choice leaves app.report open for
 * the test to write to and close, while a cancelled or failed one leaves it closed. Choosing a new
 * file also records its path in app.run.LastOutputFile, which a later append uses without asking
 * for a name.
 */
#include "output/destination.hpp"

#include <gtest/gtest.h>

#include "support/app_test.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

class DestinationTest : public AppTest {
  protected:
    // Picks entry n of the chooser (the selection starts on entry 1).
    void Pick(int n) {
        for (int i = 1; i < n; ++i)
            terminal.Key(KeyDown);
        terminal.Key(KeyEnter);
    }
    // Used where the chooser returns normally; the failure tests call ChooseDestination inside
    // CodeOf to get the error code instead.
    int Choose() {
        int destination = -1;
        Drive([&] { destination = ChooseDestination(app); });
        return destination;
    }
};

TEST_F(DestinationTest, TheChooserAsksWhereWithFourEntries) {
    terminal.Key(KeyEsc);
    EXPECT_EQ(Choose(), DestinationNone);
    ASSERT_EQ(terminal.screensAtWait.size(), 1u);
    const CellScreen& chooser = terminal.screensAtWait[0];
    EXPECT_TRUE(ScreenShows(chooser, "Where would like data printed?"));
    for (const char* entry : {"Screen", "Printer", "New Output File", "Append to File"})
        EXPECT_TRUE(ScreenShows(chooser, entry)) << entry;
    EXPECT_FALSE(app.report.IsOpen());
}

TEST_F(DestinationTest, AReportToANewFileAndThenAppendedToIt) {
    Pick(3);
    // The name field already holds the directory, so typing "report" completes a full path, and
    // the extension is added afterwards.
    terminal.Keys("report").Key(KeyEnter);
    ASSERT_EQ(Choose(), DestinationNewFile);
    EXPECT_GE(FirstWait("Enter a file name (no extension)"), 0);
    EXPECT_EQ(app.run.LastOutputFile, DirText() + "report.prn");
    app.report.Text("Flow");
    app.report.Number(1.5f);
    app.report.EndLine();
    app.report.Close();

    Pick(4);
    terminal.Key(KeyEnter);  // the alert naming the file
    ASSERT_EQ(Choose(), DestinationAppendFile);
    const CellScreen& alert = terminal.screensAtWait.back();
    EXPECT_TRUE(ScreenShows(alert, "Data will be appended to"));
    EXPECT_TRUE(ScreenShows(alert, DirText() + "report.prn"));
    app.report.Text("Node");
    app.report.Number(static_cast<int16_t>(-3));
    app.report.EndLine();
    app.report.FormFeedLine();
    app.report.Close();
    // A number ends in a blank and has a place for its sign in front, blank when positive: "Flow"
    // and 1.5 give "Flow 1.5 ", "Node" and -3 give "Node-3 ". The appended text follows directly
    // on what the first report wrote.
    EXPECT_EQ(FileBytes(dir / "report.prn"), "Flow 1.5 \r\nNode-3 \r\n\f\r\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"report.prn"}));

    Pick(3);  // a new file of the same name replaces it
    terminal.Keys("report").Key(KeyEnter);
    ASSERT_EQ(Choose(), DestinationNewFile);
    app.report.Close();
    // Nothing was written this time, so an empty file shows that opening it already removed the
    // old contents.
    EXPECT_EQ(FileBytes(dir / "report.prn"), "");
}

TEST_F(DestinationTest, AppendBeforeAnyNewFileOnlyTellsSo) {
    Pick(4);
    terminal.Key(KeyEnter);
    EXPECT_EQ(Choose(), DestinationNone);
    // Wait 0 is the chooser itself, so the alert can come at 1 at the earliest.
    EXPECT_GE(FirstWait("You have never opened an new output file."), 1);
    EXPECT_FALSE(app.report.IsOpen());
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(DestinationTest, NoNameMeansNoDestinationAndNoAlert) {
    struct Case {
        const char* what;
        bool esc;
    };
    for (const Case c : {Case{"Esc", true}, Case{"emptied field", false}}) {
        terminal.screensAtWait.clear();
        Pick(3);
        if (c.esc) {
            terminal.Key(KeyEsc);
        } else {
            // The field has to be emptied one character at a time, as it starts with the directory
            // in it.
            for (size_t i = 0; i < DirText().size(); ++i)
                terminal.Key(KeyBackspace);
            terminal.Key(KeyEnter);
        }
        EXPECT_EQ(Choose(), DestinationNone) << c.what;
        EXPECT_TRUE(terminal.Empty()) << c.what;  // no alert waited for a key
        // ".prn" is the value from before any file was opened; giving no name must not change it.
        EXPECT_EQ(app.run.LastOutputFile, ".prn") << c.what;
        EXPECT_TRUE(dir.Names().empty()) << c.what;
    }
}

TEST_F(DestinationTest, TheDirectoryAloneIsABadFileName) {
    Pick(3);
    terminal.Key(KeyEnter);  // the pre-filled directory, unchanged
    EXPECT_EQ(CodeOf([&] { ChooseDestination(app); }), BadFileName);
    EXPECT_EQ(app.run.LastOutputFile, ".prn");
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(DestinationTest, AFileThatCannotBeCreatedFailsWithItsCode) {
    Pick(3);
    terminal.Keys("nowhere/report").Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { ChooseDestination(app); }), PathNotFound);
    // The path is recorded only when the file could be opened, so a later append cannot be pointed
    // at one that was never created.
    EXPECT_EQ(app.run.LastOutputFile, ".prn");
    EXPECT_FALSE(app.report.IsOpen());
}

TEST_F(DestinationTest, TheScreenStartsClearedAtRowThree) {
    Pick(1);
    ASSERT_EQ(Choose(), DestinationScreen);
    app.report.Text("first");
    app.report.Close();
    const CellScreen& screen = app.tk.screen();
    EXPECT_EQ(screen.RowText(3).substr(0, 6), "first ");
    // Sample rows above, below and far from the text must be blank, and closing the report leaves
    // its text on the screen.
    for (int row : {1, 2, 4, 12, 25})
        EXPECT_EQ(screen.RowText(row), std::string(80, ' ')) << row;
}

TEST_F(DestinationTest, ThePrinterOpensAJobOrFailsWithItsFault) {
    Pick(2);
    ASSERT_EQ(Choose(), DestinationPrinter);
    EXPECT_TRUE(printer->open);
    app.report.Close();
    EXPECT_EQ(printer->jobs, 1);

    // The fault is set only after the first job has closed, so the same choice is seen both to
    // work and to fail.
    printer->FailWith(DeviceFault);
    Pick(2);
    EXPECT_EQ(CodeOf([&] { ChooseDestination(app); }), DeviceFault);
    EXPECT_FALSE(app.report.IsOpen());
}

}  // namespace
}  // namespace pna
