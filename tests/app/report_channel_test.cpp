#include "app/report_channel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/capture_printer.hpp"
#include "support/code_of.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/console.hpp"

namespace pna {
namespace {

// The same items on every device; the devices differ only in the line width.
void WriteItems(ReportChannel& report) {
    report.Text("Pipe");
    // A number brings its own spacing, a blank or minus sign before and a blank after: " 12 ", "
    // 1.5 " and "-2 " follow "Pipe" directly and give "Pipe 12  1.5 -2 ".
    report.Number(static_cast<int16_t>(12));
    report.Number(1.5f);
    report.Number(-2.0f);
    report.EndLine();
    // Columns count from 1, so column 5 means four blanks before the "x".
    report.MoveToColumn(5);
    report.Text("x");
    report.MoveToColumn(3);  // already past: a new line first
    report.Text("y");
    report.EndLine();
    report.FormFeedLine();
}

TEST(ReportChannel, ItemsLinesAndTheFormFeedLineInAFile) {
    TempDir dir;
    ReportChannel report;
    report.OpenFile(dir / "r.prn", false);
    EXPECT_EQ(report.destination(), DestinationNewFile);
    WriteItems(report);
    report.Close();
    EXPECT_FALSE(report.IsOpen());
    EXPECT_EQ(FileBytes(dir / "r.prn"), "Pipe 12  1.5 -2 \r\n    x\r\n  y\r\n\f\r\n");
}

TEST(ReportChannel, TheSameBytesGoToThePrinterAsOneJob) {
    CapturePrinter printer;
    ReportChannel report;
    report.OpenPrinter(printer);
    EXPECT_EQ(report.destination(), DestinationPrinter);
    WriteItems(report);
    // Nothing counts as a job before Close, however many items were written.
    EXPECT_EQ(printer.jobs, 0);
    report.Close();
    EXPECT_EQ(printer.bytes, "Pipe 12  1.5 -2 \r\n    x\r\n  y\r\n\f\r\n");
    EXPECT_EQ(printer.jobs, 1);
}

TEST(ReportChannel, AppendAddsToTheEndOfTheFile) {
    TempDir dir;
    WriteBytes(dir / "r.prn", "old\r\n");
    ReportChannel report;
    // The flag chooses between adding to the file and starting a new one; the old line must
    // survive here.
    report.OpenFile(dir / "r.prn", true);
    EXPECT_EQ(report.destination(), DestinationAppendFile);
    report.Text("new");
    report.EndLine();
    report.Close();
    EXPECT_EQ(FileBytes(dir / "r.prn"), "old\r\nnew\r\n");
}

struct WrapCase {
    const char* what;
    int before;        // characters already on the line
    std::string item;  // then one text item
    std::string printed;
};

// Line width 80: an item that does not fit the rest of the line starts a new
// one; what does not fit a whole line goes on in the next; exactly 80 is one line.
TEST(ReportChannel, EightyColumnRulesOnThePrinterAndNoneInFiles) {
    // 90 characters make one full line of 80 and a rest of 10.
    const std::string b90(90, 'b');
    const WrapCase cases[] = {
        {"fits exactly", 78, "cd", std::string(78, '.') + "cd\r\n"},
        {"one too long", 79, "cd", std::string(79, '.') + "\r\ncd\r\n"},
        {"longer than a line", 0, b90,
         std::string(80, 'b') + "\r\n" + std::string(10, 'b') + "\r\n"},
        {"longer than a line, after text", 5, b90,
         "....." + std::string("\r\n") + std::string(80, 'b') + "\r\n" + std::string(10, 'b') +
             "\r\n"},
        {"a full line then its end", 0, std::string(80, 'c'), std::string(80, 'c') + "\r\n"},
    };
    for (const WrapCase& c : cases) {
        CapturePrinter printer;
        ReportChannel report;
        report.OpenPrinter(printer);
        // With `before` 0 this is an empty item, which must leave no trace in the output.
        report.Text(std::string(static_cast<size_t>(c.before), '.'));
        report.Text(c.item);
        report.EndLine();
        report.Close();
        EXPECT_EQ(printer.bytes, c.printed) << c.what;

        TempDir dir;
        // The same channel, closed a moment ago, now goes to a file, where even the 90 characters
        // stay on one line.
        report.OpenFile(dir / "w.prn", false);
        report.Text(std::string(static_cast<size_t>(c.before), '.'));
        report.Text(c.item);
        report.EndLine();
        report.Close();
        EXPECT_EQ(FileBytes(dir / "w.prn"),
                  std::string(static_cast<size_t>(c.before), '.') + c.item + "\r\n")
            << c.what;
    }
}

TEST(ReportChannel, ANumberItemCountsItsBlankWhenItMustFit) {
    CapturePrinter printer;
    ReportChannel report;
    report.OpenPrinter(printer);
    report.Text(std::string(77, '.'));
    report.Number(static_cast<int16_t>(12));  // " 12 " needs 4 columns, 3 are left
    // The column is the number of characters on the current line: the item moved down whole, so
    // its 4 characters are all there is.
    EXPECT_EQ(report.Column(), 4);
    report.Close();
    // Close adds no line end, so the output stops right after the number's blank.
    EXPECT_EQ(printer.bytes, std::string(77, '.') + "\r\n 12 ");
}

TEST(ReportChannel, TheScreenIsTeletypeOutputAtTheCursorWithTheSameWrap) {
    ScriptedTerminal terminal;
    CellScreen screen;
    Console console(screen, terminal);
    console.Cls();
    console.Locate(3, 1);
    ReportChannel report;
    report.OpenScreen(console);
    EXPECT_EQ(report.destination(), DestinationScreen);
    // 79 characters leave one free cell on row 3, and "bc" needs two.
    report.Text(std::string(79, 'a'));
    report.Text("bc");  // does not fit: row 4
    report.EndLine();
    report.Text(std::string(85, 'd'));  // 80 on row 5, 5 on row 6
    report.EndLine();
    report.Number(3.25f);
    report.Close();
    EXPECT_EQ(screen.RowText(3), std::string(79, 'a') + " ");
    EXPECT_EQ(screen.RowText(4).substr(0, 3), "bc ");
    EXPECT_EQ(screen.RowText(5), std::string(80, 'd'));
    EXPECT_EQ(screen.RowText(6).substr(0, 6), "ddddd ");
    EXPECT_EQ(screen.RowText(7).substr(0, 7), " 3.25  ");
    EXPECT_GE(terminal.presents, 1);  // closing shows what was written
}

TEST(ReportChannel, TheScreenScrollsAtTheBottomAndAFormFeedClearsIt) {
    ScriptedTerminal terminal;
    CellScreen screen;
    Console console(screen, terminal);
    console.Cls();
    ReportChannel report;
    report.OpenScreen(console);
    // The rows checked run from 1 to 24, so two of the 26 lines have scrolled off and line3 is at
    // the top. The line end after line26 must not scroll it away from row 24.
    for (int line = 1; line <= 26; ++line) {
        report.Text("line" + std::to_string(line));
        report.EndLine();
    }
    EXPECT_EQ(screen.RowText(1).substr(0, 6), "line3 ");
    EXPECT_EQ(screen.RowText(24).substr(0, 7), "line26 ");
    // Puts the cursor inside a line, so that the column 0 expected below shows that the form feed
    // reset it.
    report.Text("x");
    report.FormFeedLine();
    EXPECT_EQ(report.Column(), 0);
    EXPECT_EQ(screen.RowText(24), std::string(80, ' '));
    EXPECT_EQ(console.Row(), 1);
    report.Close();
}

TEST(ReportChannel, FailuresCarryTheirCodesAndLeaveTheChannelClosed) {
    TempDir dir;
    ReportChannel report;
    // A missing directory gives the same code for a new file and for appending.
    EXPECT_EQ(CodeOf([&] { report.OpenFile(dir / "missing/r.prn", false); }), PathNotFound);
    EXPECT_EQ(CodeOf([&] { report.OpenFile(dir / "missing/r.prn", true); }), PathNotFound);
    EXPECT_FALSE(report.IsOpen());
    // The failed opens left no device behind, so writing is refused with a code of its own.
    EXPECT_EQ(CodeOf([&] { report.Text("closed"); }), BadFileNumber);

    CapturePrinter printer;
    printer.FailWith(DeviceFault);
    EXPECT_EQ(CodeOf([&] { report.OpenPrinter(printer); }), DeviceFault);
    EXPECT_FALSE(report.IsOpen());

    CapturePrinter failsLater;
    report.OpenPrinter(failsLater);
    // Set after the open, so that the open succeeds and the first item is what fails.
    failsLater.FailWith(DeviceTimeout);
    EXPECT_EQ(CodeOf([&] { report.Text("x"); }), DeviceTimeout);
    // Abandon lets go of the printer without finishing the job: the device is closed, but the job
    // count stays 0 where Close would have made it 1.
    report.Abandon();
    EXPECT_FALSE(report.IsOpen());
    EXPECT_FALSE(failsLater.open);
    EXPECT_EQ(failsLater.jobs, 0);
}

TEST(ReportChannel, AFullDiskIsCode61) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ReportChannel report;
    report.OpenFile("/dev/full", false);
    // The failure may surface while writing or only when the buffer is flushed at the close, so
    // both calls are inside.
    const int code = CodeOf([&] {
        report.Text(std::string(100000, 'x'));  // more than the stream's buffer
        report.Close();
    });
    EXPECT_EQ(code, DiskFull);
    report.Abandon();
}

}  // namespace
}  // namespace pna
