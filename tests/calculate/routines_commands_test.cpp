/*
 * Drives the headloss and flow rate calculators through whole program sessions, from keys typed to
 * bytes printed. Sheet() is the path of the successful runs: it sets the units, opens the menu
 * item, types the four fields, sends the result to the printer and returns it split into lines.
 * Tests of a cancelled form, a failed calculation or missing units run a session of their own,
 * since no sheet comes back. Keys are queued in full before Run(), and the screens recorded at
 * each wait are searched afterwards.
 */
#include "calculate/routines_commands.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/program_session.hpp"
#include "support/capture_printer.hpp"

namespace pna {
namespace {

using testing::ProgramSession;

const int kRoutines = AltKey('r');

UnitState English() {
    return UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
}
UnitState Metric() {
    return UnitState{"Metric", "Mtrs", "cms", "cm", 4.728f, 1e-5f};
}

// One calculator run through the menu: the four fields typed (empty ones left
// empty), the sheet sent to the printer; the sheet's lines come back.
std::vector<std::string> Sheet(char item, const UnitState& units,
                               const std::vector<std::string>& fields,
                               std::vector<std::string>* formRows = nullptr) {
    ProgramSession session;
    // With units already set, the question about units does not come up and take the keys meant
    // for the form.
    session.app.net.units = units;
    CapturePrinter& captured = session.app.capture;
    session.Keys({kRoutines, item});
    for (const std::string& field : fields) {
        session.terminal.Keys(field);
        session.Keys({KeyEnter});
    }
    session.Keys({KeyEnter});           // Continue
    session.Keys({KeyDown, KeyEnter});  // "Printer"
    session.Run();
    if (formRows) {
        const int form = session.WaitShowing("Hazen Williams C Factor");
        EXPECT_GE(form, 0);
        for (int row = 1; row <= CellScreen::Rows; ++row)
            formRows->push_back(session.AtWait(form).RowText(row));
    }
    // The main screen is back when the program waits for its next command.
    EXPECT_EQ(session.terminal.screensAtWait.back().At(2, 2).ch, 250);
    std::vector<std::string> lines;
    // Only text that ends in CR LF becomes a line; whatever follows the last one is dropped. A
    // sheet gives nine lines: title, dashes, five values, dashes and the form feed, which stands
    // alone as lines[8].
    size_t start = 0;
    for (size_t end; (end = captured.bytes.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(captured.bytes.substr(start, end - start));
    return lines;
}

bool AnyRowHas(const std::vector<std::string>& rows, const std::string& text) {
    for (const std::string& row : rows) {
        if (row.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(HeadlossCalculate, TheWorkedPipeOnTheSheet) {
    std::vector<std::string> form;
    const std::vector<std::string> lines = Sheet('h', English(), {"1000", "12", "1", "100"}, &form);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "             Headloss Calculation");
    EXPECT_EQ(lines[1], std::string(57, '-'));
    EXPECT_EQ(lines[2], "       Length of Pipe   :  1000.0 Feet");
    EXPECT_EQ(lines[3], "       Diameter of Pipe :    12.00 in");
    EXPECT_EQ(lines[4], "       Flow in Pipe     :     1.000 cfs");
    EXPECT_EQ(lines[5], "       Hazen Williams C :   100.0");
    EXPECT_EQ(lines[6].substr(0, 33), "       Headloss         :     0.9");
    // Column 25 is the first after the colon; stod skips the blanks there and stops at the unit.
    // The tolerance leaves the last printed decimals free.
    EXPECT_NEAR(std::stod(lines[6].substr(25)), 0.94271, 0.00001);
    EXPECT_EQ(lines[6].substr(lines[6].size() - 5), " Feet");
    EXPECT_EQ(lines[8], "\f");
    EXPECT_TRUE(AnyRowHas(form, "Input Information for Headloss Calculation"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe length in Feet"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe Diameter in in"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe flow in cfs"));
}

TEST(HeadlossCalculate, EmptyFieldsTakeTheDefaults) {
    // An empty field does not count as zero on this form: length 1, diameter 10, flow 1 and C 100
    // stand in for it.
    const std::vector<std::string> lines = Sheet('h', English(), {"", "", "", ""});
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "       Length of Pipe   :     1.0 Feet");
    EXPECT_EQ(lines[3], "       Diameter of Pipe :    10.00 in");
    EXPECT_EQ(lines[4], "       Flow in Pipe     :     1.000 cfs");
    EXPECT_EQ(lines[5], "       Hazen Williams C :   100.0");
}

TEST(HeadlossCalculate, MetricLabelsAndMetricValues) {
    std::vector<std::string> form;
    const std::vector<std::string> lines = Sheet('h', Metric(), {"300", "30", "0.07", ""}, &form);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "       Length of Pipe   :   300.0 Mtrs");
    EXPECT_EQ(lines[3], "       Diameter of Pipe :    30.00 cm");
    EXPECT_EQ(lines[4], "       Flow in Pipe     :     0.070 cms");
    EXPECT_EQ(lines[6].substr(lines[6].size() - 5), " Mtrs");
    EXPECT_GT(std::stod(lines[6].substr(25)), 0);
    EXPECT_TRUE(AnyRowHas(form, "Pipe length in Mtrs"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe Diameter in cm"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe flow in cms"));
}

TEST(FlowRateCalculate, WithoutAUnitSystemTheUnitsAreChosenFirst) {
    ProgramSession session;
    session.Keys({kRoutines, 'f', KeyTab, KeyEnter, KeyEsc}).Run();  // "Metric", then cancel
    const int units = session.WaitShowing("What units do you wish to use?");
    ASSERT_GE(units, 0);
    const int form = session.WaitShowing("Input Information for Flow Rate Calculation");
    // Each key read is a wait of its own: the question is on screen for Tab and again for Enter,
    // so the form first shows two waits later.
    EXPECT_EQ(form, units + 2);
    EXPECT_TRUE(ScreenShows(session.AtWait(form), "Pipe headloss in Mtrs"));
    EXPECT_EQ(session.app.net.units.UnitSystem, "Metric");
}

TEST(FlowRateCalculate, TheFlowThatAHeadLossDrives) {
    std::vector<std::string> form;
    // The third field is the headloss here, not the flow, but the sheet keeps its order of rows.
    // The headloss that 1 cfs gives in the other calculator leads back to 1.004 cfs, so the two
    // are not exact inverses.
    const std::vector<std::string> lines =
        Sheet('f', English(), {"1000", "12", "0.9427115", "100"}, &form);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[4], "       Flow in Pipe     :     1.004 cfs");
    EXPECT_EQ(lines[6], "       Headloss         :     0.9427115 Feet");
    EXPECT_TRUE(AnyRowHas(form, "Input Information for Flow Rate Calculation"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe diameter in in"));
    EXPECT_TRUE(AnyRowHas(form, "Pipe headloss in Feet"));
}

TEST(FlowRateCalculate, NoHeadLossNoFlow) {
    // An empty headloss field counts as 0, and zero headloss gives zero flow instead of an error.
    const std::vector<std::string> lines = Sheet('f', English(), {"1000", "12", "", "100"});
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[4], "       Flow in Pipe     :     0.000 cfs");
    EXPECT_EQ(lines[6], "       Headloss         :     0.0000000 Feet");
}

TEST(HeadlossCalculate, ANegativeValueEndsInTheErrorReportWithoutASheet) {
    ProgramSession session;
    session.app.net.units = English();
    CapturePrinter& captured = session.app.capture;
    // Length is left empty, the diameter becomes -12, flow and C are left empty, then Continue.
    // The last Enter is for the error report.
    session.Keys({kRoutines, 'h', KeyEnter, '-', '1', '2', KeyEnter, KeyEnter, KeyEnter, KeyEnter,
                  KeyEnter});
    session.Run();
    EXPECT_GE(session.WaitShowing("A code  5 error occurred"), 0);
    // -1 means that no wait showed the text, so the program did not get as far as asking for a
    // destination.
    EXPECT_EQ(session.WaitShowing("Where would like data printed?"), -1);
    EXPECT_TRUE(captured.bytes.empty());
}

TEST(HeadlossCalculate, CancelledFormWritesNothing) {
    ProgramSession session;
    session.app.net.units = English();
    session.Keys({kRoutines, 'h', KeyEsc}).Run();
    EXPECT_GE(session.WaitShowing("Input Information for Headloss Calculation"), 0);
    EXPECT_EQ(session.WaitShowing("Where would like data printed?"), -1);
}

}  // namespace
}  // namespace pna
