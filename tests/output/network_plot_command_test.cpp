// Output > Hydraulic Network as a command: the picture shown until a key, S
// writing it as a PNG file, V the report picture as an SVG file, and the way
// back to the main screen, failures too.

#include <string>

#include "graphics/plot_networks.hpp"
#include "model/run_time_error.hpp"
#include "output/network_plot.hpp"
#include "picture/picture_layout.hpp"
#include "shell/program_session.hpp"
#include "support/app_test.hpp"
#include "support/scripted_graphics_display.hpp"
#include "support/svg_paths.hpp"
#include "support/test_app.hpp"

namespace pna {
namespace {

// The PNG signature and the size in its header.
::testing::AssertionResult IsPngOf640By350(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return ::testing::AssertionFailure() << "no PNG signature";
    auto word = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    if (word(16) != 640 || word(20) != 350)
        return ::testing::AssertionFailure() << word(16) << " x " << word(20);
    return ::testing::AssertionSuccess();
}

class NetworkPlotCommandTest : public AppTest {
  protected:
    NetworkPlotCommandTest() {
        app.net = Square(100, 100, 100, 100);
        app.startDirectory = dir.path().string();
    }
    ScriptedGraphicsDisplay& display() { return app.keptDisplay; }
    bool MainScreenShown() {
        const CellScreen& s = app.tk.screen();
        return s.RowText(1).substr(0, 10) == " Utilities" && s.At(2, 2).ch == GlyphMiddleDot;
    }
    void Plot() {
        Drive([&] { NetworkPlotCommand(app); });
        EXPECT_TRUE(terminal.Empty());
    }
};

TEST_F(NetworkPlotCommandTest, AnyKeyEndsThePictureAndTheMainScreenComesBack) {
    app.net.pipes[1].length = 0;  // set from the coordinates first
    terminal.Key(KeyEnter);
    Plot();
    EXPECT_EQ(app.net.pipes[1].length, 100);
    EXPECT_EQ(display().pictures, 1);
    EXPECT_EQ(display().returns, 1);
    ASSERT_TRUE(display().lastPicture.has_value());
    const std::vector<TextLabel>& labels = display().lastPicture->labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), TextLabel{5, 74, 5, "N3"}), labels.end());
    EXPECT_TRUE(MainScreenShown());
    EXPECT_TRUE(dir.Names().empty());  // no picture file without S
}

TEST_F(NetworkPlotCommandTest, SWritesThePictureBesideTheLastDesignAndSaysWhere) {
    app.run.LastDesignFile = dir / "town.pna";
    terminal.Key('S').Key(KeyEnter);
    Plot();
    const std::string path = dir / "town.png";
    EXPECT_TRUE(IsPngOf640By350(FileBytes(path)));
    const int alert = FirstWait("The picture of the network was written to");
    ASSERT_EQ(alert, 1);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[1], path));
    EXPECT_EQ(display().returns, 1);
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(NetworkPlotCommandTest, WithoutADesignThePictureIsNetworkPngAndAnOldOneIsReplacedOnlyOnYes) {
    const std::string path = dir / "network.png";
    WriteBytes(path, "old");
    terminal.Key('s').Key(KeyTab).Key(KeyEnter);  // "No"
    Plot();
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[1], "A file of this name already exists:"));
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[1], path));
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(FirstWait("was written to"), -1);

    terminal.Key('s').Key(KeyEsc);  // no answer is no
    Plot();
    EXPECT_EQ(FileBytes(path), "old");

    terminal.Key('s').Key(KeyEnter).Key(KeyEnter);  // "Yes", then the alert
    Plot();
    EXPECT_TRUE(IsPngOf640By350(FileBytes(path)));
    EXPECT_NE(FirstWait("The picture of the network was written to"), -1);
    EXPECT_TRUE(MainScreenShown());
}

// The report picture's node N1 as a disc and pipe P2 (N2 to N3) as a line.
::testing::AssertionResult IsReportSvgOf(const Network& net, const std::string& bytes) {
    if (!bytes.starts_with("<?xml") || bytes.find("<svg") == std::string::npos)
        return ::testing::AssertionFailure() << "no SVG";
    PageLayout page;
    if (!LayoutPage(net, 1600, page)) return ::testing::AssertionFailure() << "no page";
    const std::vector<SvgPath> paths = SvgPaths(bytes);
    const PagePoint n1 = page.plan(net.nodes[1].x, net.nodes[1].y);
    const PagePoint n2 = page.plan(net.nodes[2].x, net.nodes[2].y);
    const PagePoint n3 = page.plan(net.nodes[3].x, net.nodes[3].y);
    if (!HasDisc(paths, n1.x, n1.y, 6 * page.unit)) return ::testing::AssertionFailure() << "no N1";
    if (!HasLine(paths, n2.x, n2.y, n3.x, n3.y)) return ::testing::AssertionFailure() << "no P2";
    return ::testing::AssertionSuccess();
}

TEST_F(NetworkPlotCommandTest, VWritesTheReportPictureAsSvgBesideTheDesignReplacedOnlyOnYes) {
    app.run.LastDesignFile = dir / "town.pna";
    const std::string path = dir / "town.svg";
    WriteBytes(path, "old");
    terminal.Key('V').Key(KeyTab).Key(KeyEnter);  // "No"
    Plot();
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[1], "A file of this name already exists:"));
    EXPECT_EQ(FileBytes(path), "old");

    terminal.Key('v').Key(KeyEnter).Key(KeyEnter);  // "Yes", then the alert
    Plot();
    EXPECT_TRUE(IsReportSvgOf(app.net, FileBytes(path)));
    const int alert = FirstWait("The picture of the network was written to", 2);
    ASSERT_NE(alert, -1);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[alert], path));
    EXPECT_FALSE(std::filesystem::exists(dir / "town.png"));  // V writes the SVG only
    EXPECT_EQ(display().returns, 2);
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(NetworkPlotCommandTest, ANetworkWithoutWidthOrHeightDrawsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        Network net;
    };
    const Case cases[] = {
        {"one upright line", Plan({{5, 0, 1}, {5, 50, 2}, {5, 100, 3}}, {{1, 2}, {2, 3}}, {})},
        {"one level line", Plan({{0, 7, 1}, {50, 7, 2}, {100, 7, 3}}, {{1, 2}, {2, 3}}, {})},
        // A node on no pipe is not drawn, so it gives the plan no height.
        {"one line of pipes",
         Plan({{0, 7, 1}, {50, 7, 2}, {100, 7, 3}, {50, 90, 4}}, {{1, 2}, {2, 3}}, {})},
    };
    for (const Case& c : cases) {
        app.net = c.net;
        terminal.screensAtWait.clear();
        terminal.Key(KeyEnter);  // the alert
        Plot();
        EXPECT_EQ(display().pictures, 0) << c.name;
        ASSERT_EQ(terminal.screensAtWait.size(), 1u) << c.name;
        EXPECT_TRUE(ScreenShows(terminal.screensAtWait[0], "span no width or no height")) << c.name;
    }
}

// Says how many waits the terminal had seen when the picture went away; can
// fail as a terminal gone bad would, with the picture on view.
class OrderedDisplay : public ScriptedGraphicsDisplay {
  public:
    explicit OrderedDisplay(ScriptedTerminal& terminal)
        : ScriptedGraphicsDisplay(terminal), terminal_(terminal) {}
    int ShowPicture(const FrameGraphics& picture) override {
        const int key = ScriptedGraphicsDisplay::ShowPicture(picture);
        if (failShowing) throw RunTimeError(DeviceIoError);
        return key;
    }
    void ReturnToText() override {
        if (onView) waitsAtReturn = static_cast<int>(terminal_.screensAtWait.size());
        ScriptedGraphicsDisplay::ReturnToText();
    }
    int waitsAtReturn = -1;
    bool failShowing = false;

  private:
    ScriptedTerminal& terminal_;
};

TEST(NetworkPlotFailure, AFailureReturnsToTheTextScreenBeforeItsAlertAndTheMainScreenFollows) {
    // A head beyond the grade levels' range fails while drawing, before anything
    // is shown; the display fails with the picture on view; a picture file that
    // cannot be written fails after the picture went.
    struct Case {
        float head;
        bool failShowing;
        const char* lastDesign;
        int key;
        const char* message;
        int pictures;
    };
    const Case cases[] = {
        {40000, false, "", 0, "A data overflow occurred, check your input data", 0},
        {100, true, "", 'x', "A code  57 error occurred", 1},
        {100, false, "/no/such/directory/town.pna", 'S', "Disk Access Error, Check your Disk", 1},
    };
    for (const Case& c : cases) {
        testing::ProgramSession session;
        OrderedDisplay shown(session.terminal);
        shown.failShowing = c.failShowing;
        session.app.display = &shown;
        session.app.net = Square(100, c.head, 100, 100);
        session.app.run.LastDesignFile = c.lastDesign;
        session.Keys({AltKey('o'), 'h'});
        if (c.key != 0) session.Keys({c.key});
        session.Keys({KeyEnter});  // the alert
        session.Run();
        EXPECT_TRUE(session.terminal.Empty());
        EXPECT_EQ(shown.pictures, c.pictures) << c.message;
        EXPECT_FALSE(shown.onView);
        EXPECT_EQ(shown.returns, c.pictures);
        const int alert = session.WaitShowing(c.message);
        ASSERT_NE(alert, -1) << c.message;
        EXPECT_GE(alert, shown.waitsAtReturn);  // the picture went before the alert came
        const CellScreen& after = session.AtWait(alert + 1);  // the Ctrl-X
        EXPECT_EQ(after.RowText(1).substr(0, 10), " Utilities");
        EXPECT_EQ(after.At(2, 2).ch, GlyphMiddleDot);
    }
}

}  // namespace
}  // namespace pna
