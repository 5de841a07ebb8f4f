/*
 * Checks the exact text and paging of the flow data and node data reports by calling the report
 * functions directly, without the menu or the destination chooser. Each test fills app.net by
 * hand, then a fixture helper opens app.report on a file, the capture printer or the screen and
 * passes the app to the report function. The report reads the network, writes through app.report
 * and is expected to close it itself. File and printer output comes back as lines, while screen
 * output is read from the waits recorded by the terminal, whose keys must be queued beforehand.
 * The network is kept between calls within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.hpp"
#include "output/flow_data_report.hpp"
#include "output/node_data_report.hpp"
#include "support/capture_printer.hpp"
#include "support/report_lines.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "toolkit/cp437.hpp"

namespace pna {
namespace {

const std::string kUnderline(76, '_');

void SetUnits(Network& net, bool metric) {
    // Only the four texts differ between the two systems; both numbers are the same.
    net.units = metric ? UnitState{"Metric", "Mtrs", "cms", "cm", 4.728f, 1e-5f}
                       : UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
}

// Pipes 1..count from node 1 to node 2, 12 in, 1000 ft, numbered flows.
void AddPipes(Network& net, int count) {
    for (int p = 1; p <= count; ++p) {
        // Pipes are numbered from 1, so the count is raised before it is used as an index. Calling
        // this on a network that already has pipes adds to them, and each flow equals its pipe's
        // number.
        Pipe& pipe = net.pipes[++net.pipeCount];
        pipe = Pipe{};
        pipe.fromNode = 1;
        pipe.toNode = 2;
        pipe.diameter = 12;
        pipe.length = 1000;
        pipe.calculatedFlow = static_cast<float>(net.pipeCount);
    }
}

class DataReports : public ::testing::Test {
  protected:
    DataReports() {
        app.net.engineerName = "J. Smith";
        app.net.projectName = "Test";
        SetUnits(app.net, false);
    }
    CapturePrinter& printer() { return app.capture; }

    // The file is read only after the report has closed it. A second call replaces the first file,
    // which lets one test write several reports and compare each alone.
    std::vector<std::string> ToFile(void (*report)(App&)) {
        const std::string path = dir / "report.prn";
        app.report.OpenFile(path, false);
        report(app);
        EXPECT_FALSE(app.report.IsOpen());
        return ReportLines(FileBytes(path));
    }
    std::vector<std::string> ToPrinter(void (*report)(App&)) {
        app.report.OpenPrinter(printer());
        report(app);
        EXPECT_FALSE(app.report.IsOpen());
        // Exactly one job is expected however many pages the report has, since page breaks are
        // form feeds within the job.
        EXPECT_EQ(printer().jobs, 1);
        return ReportLines(printer().bytes);
    }
    // Keys for every page must be queued before this call, because the report waits for them while
    // it runs.
    void ToScreen(void (*report)(App&)) {
        app.report.OpenScreen(app.tk.console());
        report(app);
    }

    // The terminal is declared before the app that is built on it: members are constructed in this
    // order and destroyed in reverse.
    ScriptedTerminal terminal;
    TestApp app{terminal};
    TempDir dir;
};

const std::vector<std::string> kEnglishFlowHeader = {
    "        Flow Data for Network J. Smith  Project  Test",
    "  Pipe | Node   | Diameter  Length | Calculated    Assumed    |  Headloss",
    " Number|From To |    in     Feet   |        Flow in cfs       |    Feet",
};

TEST_F(DataReports, FlowRowsInBothUnitSystemsUnderTheirHeader) {
    struct Case {
        bool metric;
        Pipe pipe;
        const char* unitLine;
        const char* row;
    };
    // The pipe's values stand in the order from, to, length, diameter, 0, assumed flow, calculated
    // flow, headloss, while the row prints diameter before length and calculated before assumed.
    // Metric rows have more decimals: flows five instead of three, headloss eight instead of six.
    // At eight, 1.3918f shows its float rounding as 1.39180005.
    const Case cases[] = {
        {false,
         {1, 2, 1000, 12, 0, 3, 2.5f, 4.5678f},
         " Number|From To |    in     Feet   |        Flow in cfs       |    Feet",
         "   1    1    2    12.0    1000.00       2.500        3.000       4.567800"},
        {true,
         {1, 2, 300, 30, 0, .085f, .0708f, 1.3918f},
         " Number|From To |    cm     Mtrs   |        Flow in cms       |    Mtrs",
         "   1    1    2    30.0     300.00     0.07080      0.08500     1.39180005"},
    };
    for (const Case& c : cases) {
        SetUnits(app.net, c.metric);
        app.net.pipeCount = 1;
        app.net.pipes[1] = c.pipe;
        const std::vector<std::string> expected = {kEnglishFlowHeader[0], kEnglishFlowHeader[1],
                                                   c.unitLine, kUnderline, c.row};
        EXPECT_EQ(ToFile(WriteFlowDataReport), expected);
    }
}

TEST_F(DataReports, NoUnitSystemYetReadsLikeEnglishTemplates) {
    app.net.units = UnitState{};
    app.net.pipeCount = 1;
    app.net.pipes[1] = Pipe{1, 2, 1000, 12, 0, 3, 2.5f, 4.5678f};
    const std::vector<std::string> lines = ToFile(WriteFlowDataReport);
    ASSERT_EQ(lines.size(), 5u);
    // Eighteen blanks are as wide as "    in     Feet   ", so missing unit names leave the column
    // bars where they were. The row itself keeps the English number of decimals.
    const std::string blanks(18, ' ');
    EXPECT_EQ(lines[2], " Number|From To |" + blanks + "|        Flow in           |    ");
    EXPECT_EQ(lines[4],
              "   1    1    2    12.0    1000.00       2.500        3.000       4.567800");
}

TEST_F(DataReports, EmptyNetworksGiveTheHeadersAlone) {
    std::vector<std::string> flowHeader = kEnglishFlowHeader;
    flowHeader.push_back(kUnderline);
    EXPECT_EQ(ToFile(WriteFlowDataReport), flowHeader);
    // The node header has five lines, as it is underlined above and below its column titles; the
    // flow header with its underline has four.
    EXPECT_EQ(ToFile(WriteNodeDataReport).size(), 5u);
}

TEST_F(DataReports, NodeRowsWithTheirConnectedPipes) {
    // Node 12 is an end of pipes 3, 7 and 12 only; node 5 of none.
    app.net.nodeCount = 12;
    // All twelve pipes start out between nodes 1 and 2. Moving the From end of three of them to
    // node 12 leaves node 1 with the other nine, which the last check lists.
    AddPipes(app.net, 12);
    for (const int p : {3, 7, 12})
        app.net.pipes[p].fromNode = 12;
    Node& node = app.net.nodes[12];
    node.elevation = 95.5f;
    node.pressureHead = -3.25f;
    node.totalHead = 92.25f;
    const std::vector<std::string> lines = ToFile(WriteNodeDataReport);
    ASSERT_EQ(lines.size(), 5u + 12);
    const std::vector<std::string> header = {
        "        Node Data for Network J. Smith  Project  Test",
        kUnderline,
        "  Node | Elevation | Press Head |    Total Head  |       Connected Pipes",
        " Number| (Feet)    | (Feet)     |    (Feet)",
        kUnderline,
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), header);
    // Five header lines come first, so node n is at index 4 + n. Each pipe number takes four
    // columns, and commas stand only between numbers.
    EXPECT_EQ(lines[4 + 12], "  12     95.5000      -3.25000      92.250000    |   3,   7,  12");
    EXPECT_EQ(lines[4 + 5], "   5      0.0000       0.00000       0.000000    |");
    EXPECT_EQ(lines[4 + 1].substr(46), "   |   1,   2,   4,   5,   6,   8,   9,  10,  11");
}

TEST_F(DataReports, NodeNumbersFromOneHundredOverflowTheirField) {
    app.net.nodeCount = 100;
    const std::vector<std::string> lines = ToFile(WriteNodeDataReport);
    ASSERT_EQ(lines.size(), 105u);
    // The field holds two digits. A wider number is written in full behind a percent sign, which
    // moves the rest of the row two columns to the right.
    EXPECT_EQ(lines[104], "  %100      0.0000       0.00000       0.000000    |");
}

TEST_F(DataReports, OnTheScreenEighteenRowsAPageAndAKeyAtTheEnd) {
    AddPipes(app.net, 40);
    // Forty rows make pages of 18, 18 and 4, each ending in a wait for one key.
    terminal.Key('a').Key('b').Key('c');
    ToScreen(WriteFlowDataReport);
    ASSERT_EQ(terminal.screensAtWait.size(), 3u);
    const CellScreen& first = terminal.screensAtWait[0];
    EXPECT_EQ(first.RowText(1).substr(0, 30), "        Flow Data for Network ");
    EXPECT_EQ(first.RowText(4).substr(0, 76), kUnderline);
    EXPECT_EQ(first.RowText(5).substr(0, 10), "   1    1 ");
    // Page one has three header rows and the underline, so pipe 18 is on row 22. Later pages have
    // no underline and start one row higher: pipe 36 is on row 21, and pipe 40 on row 7.
    EXPECT_EQ(first.RowText(22).substr(0, 10), "  18    1 ");
    EXPECT_EQ(first.RowText(23), std::string(80, ' '));
    const CellScreen& second = terminal.screensAtWait[1];
    EXPECT_EQ(second.RowText(3).substr(0, 17), " Number|From To |");
    EXPECT_EQ(second.RowText(4).substr(0, 10), "  19    1 ");  // no underline now
    EXPECT_EQ(second.RowText(21).substr(0, 10), "  36    1 ");
    const CellScreen& last = terminal.screensAtWait[2];
    EXPECT_EQ(last.RowText(7).substr(0, 10), "  40    1 ");
    EXPECT_EQ(last.RowText(8), std::string(80, ' '));
    // Then the main screen.
    EXPECT_EQ(app.tk.screen().At(2, 2).ch, GlyphMiddleDot);
    EXPECT_FALSE(app.report.IsOpen());
}

TEST_F(DataReports, OnThePrinterTheHeaderFollowsAFormFeedLineEveryFiftyFiveRows) {
    AddPipes(app.net, 120);
    const std::vector<std::string> lines = ToPrinter(WriteFlowDataReport);
    // header, underline, 55 rows, form feed, header, 55 rows, form feed, header,
    // 10 rows, the closing form feed
    ASSERT_EQ(lines.size(), 4u + 55 + 1 + 3 + 55 + 1 + 3 + 10 + 1);
    EXPECT_EQ(lines[3], kUnderline);
    EXPECT_EQ(lines[4 + 54].substr(0, 5), "  55 ");
    // The form feed is a line of its own at index 59, after 4 header lines and 55 rows. The next
    // header takes 60 to 62, so pipe 56 is at 63; likewise the second break is at 118 and pipe 111
    // at 122.
    EXPECT_EQ(lines[59], "\f");
    EXPECT_EQ(lines[60], kEnglishFlowHeader[0]);
    EXPECT_EQ(lines[62], kEnglishFlowHeader[2]);
    EXPECT_EQ(lines[63].substr(0, 5), "  56 ");
    EXPECT_EQ(lines[118], "\f");
    EXPECT_EQ(lines[119], kEnglishFlowHeader[0]);
    EXPECT_EQ(lines[122].substr(0, 5), " 111 ");
    EXPECT_EQ(lines[131].substr(0, 5), " 120 ");
    EXPECT_EQ(lines[132], "\f");
    int formFeeds = 0;
    for (const std::string& line : lines)
        formFeeds += line.find('\f') != std::string::npos;
    // Two page breaks and the closing one.
    EXPECT_EQ(formFeeds, 3);
}

TEST_F(DataReports, InAFileTheHeaderIsWrittenOnce) {
    AddPipes(app.net, 120);
    const std::vector<std::string> lines = ToFile(WriteFlowDataReport);
    // A file has no pages: four header lines and 120 rows, with no form feed even at the end.
    ASSERT_EQ(lines.size(), 4u + 120);
    EXPECT_EQ(lines[123].substr(0, 5), " 120 ");
}

TEST_F(DataReports, ANodeLineBeyondEightyColumnsWrapsOnTheScreenAndThePrinterOnly) {
    app.net.nodeCount = 2;
    AddPipes(app.net, 10);
    const std::vector<std::string> file = ToFile(WriteNodeDataReport);
    ASSERT_EQ(file.size(), 5u + 2);
    const std::string whole = file[5];
    // 46 columns of node values, 4 up to and including the bar, ten pipe numbers of 4 and nine
    // commas make 99 characters, too long for an 80-column line.
    EXPECT_EQ(whole.size(), 46u + 4 + 10 * 4 + 9);

    const std::vector<std::string> printed = ToPrinter(WriteNodeDataReport);
    ASSERT_EQ(printed.size(), 5u + 2 * 2 + 1);  // each node line in two
    EXPECT_LE(printed[5].size(), 80u);
    // Joining the two parts gives the file's line exactly, so the wrap neither drops nor adds a
    // character.
    EXPECT_EQ(printed[5] + printed[6], whole);

    terminal.Key('a');
    ToScreen(WriteNodeDataReport);
    const CellScreen& screen = terminal.screensAtWait.at(0);
    // The node header fills rows 1 to 5, so node 1's two parts are on rows 6 and 7.
    EXPECT_EQ(screen.RowText(6).substr(0, printed[5].size()), printed[5]);
    EXPECT_EQ(screen.RowText(7).substr(0, printed[6].size()), printed[6]);
}

}  // namespace
}  // namespace pna
