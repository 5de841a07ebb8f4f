#include "output/text_form.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "printer/spooler_printer.hpp"
#include "shell/command_loop.hpp"
#include "support/app_test.hpp"
#include "support/code_of.hpp"
#include "support/fake_spooler.hpp"

namespace pna {
namespace {

std::string FormLine(int n) {
    char text[32];
    std::snprintf(text, sizeof text, "Form line %02d.", n);
    return text;
}

// A form of that many lines, CR LF ended.
std::string FormText(int lines) {
    std::string text;
    for (int n = 1; n <= lines; ++n)
        text += FormLine(n) + "\r\n";
    return text;
}

std::string InstalledData() {
    const char* dir = std::getenv("PNA_DATA_DIR");
    return dir ? dir : "";
}

class TextFormTest : public AppTest {};

TEST_F(TextFormTest, OnTheScreenA45LineFormStopsAfterLines19And39AndAtTheEnd) {
    WriteBytes(dir / "ORDER.FRM", FormText(45));
    terminal.Key(KeyEnter);  // Screen
    terminal.Key('a').Key('b').Key('c');
    Drive([&] { PrintOrderForm(app); });
    EXPECT_TRUE(terminal.Empty());
    ASSERT_EQ(terminal.screensAtWait.size(), 4u);  // the chooser and three pauses
    const struct {
        int last;  // the last line on view at this pause
    } pauses[] = {{19}, {39}, {45}};
    for (size_t i = 0; i < 3; ++i) {
        const CellScreen& screen = terminal.screensAtWait[i + 1];
        EXPECT_TRUE(ScreenShows(screen, FormLine(pauses[i].last))) << i;
        EXPECT_FALSE(ScreenShows(screen, FormLine(pauses[i].last + 1))) << i;
    }
    // The first page starts on a cleared screen at the top line.
    EXPECT_EQ(terminal.screensAtWait[1].RowText(1).substr(0, 13), FormLine(1));
    EXPECT_FALSE(app.report.IsOpen());
    // Then the main screen again.
    EXPECT_EQ(app.tk.screen().RowText(1).substr(0, 10), " Utilities");
}

TEST_F(TextFormTest, OnThePrinterTheLinesAndAClosingFormFeedWithoutPauses) {
    WriteBytes(dir / "ABOUT.FRM", "first\nsecond\r\nlast without end");
    terminal.Key(KeyDown).Key(KeyEnter);
    Drive([&] { PrintAboutForm(app); });
    EXPECT_EQ(terminal.screensAtWait.size(), 2u);  // only the chooser's two keys
    EXPECT_EQ(printer->bytes, "first\r\nsecond\r\nlast without end\r\n\f\r\n");
    EXPECT_EQ(printer->jobs, 1);
}

TEST_F(TextFormTest, TheInstalledFormsServeWhenTheCurrentDirectoryHasNone) {
    ASSERT_FALSE(InstalledData().empty());
    app.installDirectory = InstalledData();
    for (const char* name : {"ORDER.FRM", "ABOUT.FRM"}) {
        printer->bytes.clear();
        terminal.Key(KeyDown).Key(KeyEnter);
        Drive([&] { PrintTextForm(app, name); });
        const std::string shipped = FileBytes(InstalledData() + "/" + name);
        ASSERT_FALSE(shipped.empty()) << name;
        // Every shipped line fits the printer's 80 columns: the job is the file itself.
        EXPECT_EQ(printer->bytes, shipped + "\f\r\n") << name;
    }
}

TEST_F(TextFormTest, AMissingFormIsCode53AfterTheDestinationWasChosen) {
    terminal.Key(KeyDown).Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { PrintTextForm(app, "ORDER.FRM"); }), FileNotFound);
    EXPECT_TRUE(app.report.IsOpen());  // the error report closes it
}

// A pipe of that name is refused, not waited on; a file far beyond any form is
// not read into memory.
TEST_F(TextFormTest, APipeOrAHugeFileIsNoForm) {
    ASSERT_EQ(::mkfifo((dir / "ORDER.FRM").c_str(), 0600), 0);
    WriteBytes(dir / "ABOUT.FRM", std::string(3 << 20, 'x'));
    ::alarm(10);
    terminal.Key(KeyDown).Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { PrintTextForm(app, "ORDER.FRM"); }), PathFileAccessError);
    app.report.Close();
    terminal.Key(KeyDown).Key(KeyEnter);
    EXPECT_EQ(CodeOf([&] { PrintTextForm(app, "ABOUT.FRM"); }), DeviceIoError);
    ::alarm(0);
}

TEST_F(TextFormTest, ACancelledChooserPrintsNothing) {
    WriteBytes(dir / "ORDER.FRM", FormText(3));
    terminal.Key(KeyEsc);
    Drive([&] { PrintTextForm(app, "ORDER.FRM"); });
    EXPECT_EQ(printer->jobs, 0);
    EXPECT_FALSE(app.report.IsOpen());
}

// The whole program: start-up, the menu pick, the failure and its report.
class ShellOutputTest : public AppTest {
  protected:
    void RunProgram() {
        StartUp(app);
        CommandLoop(app);
    }
};

TEST_F(ShellOutputTest, APrinterFaultIsReportedAndClosesTheChannel) {
    app.installDirectory = InstalledData();
    struct Case {
        const char* what;
        bool spooler;
    };
    SpoolerPrinter spooler;
    CapturePrinter faulty;
    faulty.FailWith(DeviceFault);
    for (const Case c : {Case{"a spooler that exits 1", true}, Case{"a faulty printer", false}}) {
        FakeSpooler failing("exit 1");
        app.printer = c.spooler ? static_cast<Printer*>(&spooler) : &faulty;
        terminal.screensAtWait.clear();
        terminal.Key(KeyEnter);                 // the about box
        terminal.Key(AltKey('d')).Key('o');     // Order > Print Order Form
        terminal.Key(KeyDown).Key(KeyEnter);    // Printer
        terminal.Key(KeyEnter);                 // the error alert
        terminal.Key(AltKey('d')).Key(KeyEsc);  // the bar works again
        terminal.Key(KeyCtrlX);
        RunProgram();
        const int alert = FirstWait("Turn your Printer on and try again");
        EXPECT_GE(alert, 2) << c.what;
        EXPECT_FALSE(app.report.IsOpen()) << c.what;
        EXPECT_TRUE(terminal.Empty()) << c.what;
    }
}

TEST_F(ShellOutputTest, SendFormFeedToPrinterIsOneFormFeedJobOrTheFaultsAlert) {
    terminal.Key(KeyEnter).Key(AltKey('u')).Key('f').Key(KeyCtrlX);
    RunProgram();
    EXPECT_EQ(printer->bytes, "\f\r\n");
    EXPECT_EQ(printer->jobs, 1);

    printer->FailWith(DeviceTimeout);
    terminal.screensAtWait.clear();
    terminal.Key(KeyEnter).Key(AltKey('u')).Key('f').Key(KeyEnter).Key(KeyCtrlX);
    RunProgram();
    EXPECT_GE(FirstWait("A code  24 error occurred"), 1);
    EXPECT_EQ(printer->jobs, 1);
    EXPECT_FALSE(app.report.IsOpen());
}

TEST_F(ShellOutputTest, AMissingFormIsReportedWithTheFileClosed) {
    terminal.Key(KeyEnter).Key(AltKey('d')).Key('a');  // Order > Print About Form
    terminal.Key(KeyDown).Key(KeyEnter);               // Printer
    terminal.Key(KeyEnter).Key(KeyCtrlX);
    RunProgram();
    EXPECT_GE(FirstWait("A code  53 error occurred"), 2);
    EXPECT_FALSE(app.report.IsOpen());
    EXPECT_FALSE(printer->open);
    EXPECT_EQ(printer->jobs, 0);
}

}  // namespace
}  // namespace pna
