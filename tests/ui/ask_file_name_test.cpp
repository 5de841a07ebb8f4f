#include <gtest/gtest.h>

#include <filesystem>

#include "support/app_test.hpp"
#include "support/code_of.hpp"
#include "ui/file_dialogs.hpp"

namespace pna {
namespace {

class AskFileNameTest : public AppTest {
  protected:
    std::string Ask() {
        std::string name = "not asked";
        Drive([&] { name = AskFileName(app); });
        return name;
    }
};

TEST_F(AskFileNameTest, TheFieldStartsWithTheCurrentDirectoryAndTheTypedNameFollows) {
    terminal.Keys("net").Key(KeyEnter);
    EXPECT_EQ(Ask(), DirText() + "net");
    const CellScreen& box = terminal.screensAtWait.front();
    EXPECT_TRUE(ScreenShows(box, "Enter a file name (no extension)"));
    // The field: window row 4, column 5, that is screen row 11 from column 24.
    const std::string field = DirText();
    for (size_t i = 0; i < field.size(); ++i)
        EXPECT_EQ(box.At(11, 24 + static_cast<int>(i)).ch, static_cast<uint8_t>(field[i])) << i;
    EXPECT_EQ(box.At(11, 24 + static_cast<int>(field.size())).ch, ' ');
    EXPECT_TRUE(ScreenShows(box, "< OK >"));
    EXPECT_EQ(std::filesystem::current_path().string() + "/", DirText());
    EXPECT_EQ(app.tk.FreeWindowHandle(), 1);  // the box is closed
}

TEST_F(AskFileNameTest, EscOrAnEmptiedFieldGiveNoName) {
    terminal.Keys("net").Key(KeyEsc);
    EXPECT_EQ(Ask(), "");
    for (size_t i = 0; i < DirText().size(); ++i)
        terminal.Key(KeyBackspace);
    terminal.Key(KeyEnter);
    EXPECT_EQ(Ask(), "");
}

TEST_F(AskFileNameTest, TabReachesOkWhereSpaceAcceptsAndShiftTabReturnsToTheField) {
    terminal.Key(KeyTab).Key(KeyShiftTab).Keys("a").Key(KeyTab).Key(KeySpace);
    EXPECT_EQ(Ask(), DirText() + "a");
    terminal.Key(KeySpace).Key(KeyEnter);  // in the field a blank is typed
    EXPECT_EQ(Ask(), DirText() + " ");
}

TEST_F(AskFileNameTest, TheRootDirectoryGetsNoSecondSlash) {
    std::filesystem::current_path("/");
    terminal.Key(KeyEnter);
    EXPECT_EQ(Ask(), "/");
}

TEST_F(AskFileNameTest, ALongDirectoryStillLeavesRoomForTheName) {
    const std::string deep = dir / std::string(40, 'd');
    std::filesystem::create_directory(deep);
    std::filesystem::current_path(deep);
    terminal.Keys("network1").Key(KeyEnter);
    EXPECT_EQ(Ask(), deep + "/network1");
    EXPECT_EQ(terminal.beeps, 0);
}

// However long the directory and the name, the field stays inside its box: the
// text scrolls, and the box's right edge is drawn like its left one.
TEST_F(AskFileNameTest, TheFieldStaysInsideItsBox) {
    const std::string deep = dir / std::string(40, 'd');
    std::filesystem::create_directory(deep);
    std::filesystem::current_path(deep);
    terminal.Keys("a-long-network-name").Key(KeyEnter);
    EXPECT_EQ(Ask(), deep + "/a-long-network-name");
    // The box: window columns 4 to 38, that is screen columns 23 to 57.
    for (const CellScreen& box : terminal.screensAtWait) {
        EXPECT_EQ(box.At(11, 57).ch, box.At(11, 23).ch);
        EXPECT_LT(box.cursor.col, 57);
        EXPECT_GT(box.cursor.col, 23);
    }
}

// With the current directory gone there is nothing to propose: the user is told
// so and may type a full name.
TEST_F(AskFileNameTest, ADeletedCurrentDirectoryIsNamedNotReplacedByTheRoot) {
    const std::string gone = dir / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    terminal.Key(KeyEnter).Keys("/tmp/x").Key(KeyEnter);
    EXPECT_EQ(Ask(), "/tmp/x");
    EXPECT_TRUE(
        ScreenShows(terminal.screensAtWait.at(0), "The current directory no longer exists."));
    EXPECT_FALSE(ScreenShows(terminal.screensAtWait.at(1), "/tmp"));  // the field starts empty
    std::filesystem::current_path(dir.path());
}

TEST(NameWithExtension, AppendsTheExtensionAndRefusesADirectoryAlone) {
    EXPECT_EQ(NameWithExtension("/w/net", ".pna"), "/w/net.pna");
    EXPECT_EQ(NameWithExtension("/w/net.pna", ".pna"), "/w/net.pna.pna");
    EXPECT_EQ(CodeOf([] { NameWithExtension("/w/", ".prn"); }), BadFileName);
}

}  // namespace
}  // namespace pna
