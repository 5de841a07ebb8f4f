/*
 * Checks PrintPipeCalculation, which asks where its sheet should go and then writes it to the
 * printer or the screen. Each test queues its keys first, because the call consumes them as it
 * runs, and then looks at the printer's bytes or at the screens kept at each wait. A printed
 * sheet, a shown one and no destination must all end with the main screen repainted, which the
 * middle dot at (2, 2) shows.
 */
#include "calculate/pipe_calculation.hpp"
#include "support/test_app.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/capture_printer.hpp"
#include "support/scripted_terminal.hpp"
#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"

namespace pna {
namespace {

class PipeCalculationSheet : public ::testing::Test {
  protected:
    PipeCalculationSheet() {
        app.net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    }
    CapturePrinter& printer() { return app.capture; }

    // Must stay above app, since members are built in the order of declaration and app is
    // constructed from the terminal.
    ScriptedTerminal terminal;
    TestApp app{terminal};
};

TEST_F(PipeCalculationSheet, EightLinesAndAFormFeedOnThePrinter) {
    terminal.Key(KeyDown).Key(KeyEnter);  // "Printer"
    PrintPipeCalculation(app, {1000, 12, 1, 100, 0.9427115f});
    const std::string dashes(57, '-');
    EXPECT_EQ(printer().bytes, "             Headloss Calculation\r\n" + dashes +
                                   "\r\n"
                                   "       Length of Pipe   :  1000.0 Feet\r\n"
                                   "       Diameter of Pipe :    12.00 in\r\n"
                                   "       Flow in Pipe     :     1.000 cfs\r\n"
                                   "       Hazen Williams C :   100.0\r\n"
                                   "       Headloss         :     0.9427115 Feet\r\n" +
                                   dashes + "\r\n\f\r\n");
    EXPECT_EQ(printer().jobs, 1);
    EXPECT_EQ(app.tk.screen().At(2, 2).ch, GlyphMiddleDot);
}

TEST_F(PipeCalculationSheet, OnTheScreenItWaitsForAKeyThenTheMainScreenReturns) {
    terminal.Key(KeyEnter).Key('x');  // "Screen", then the key that ends the sheet
    app.net.units = UnitState{"Metric", "Mtrs", "cms", "cm", 4.728f, 1e-5f};
    PrintPipeCalculation(app, {300, 30, 0.0708f, 100, 1.3918f});
    // The first wait is the destination question and the second the sheet itself, so index 1 below
    // is the sheet. Flow prints to three decimals, 0.0708 as 0.071.
    ASSERT_EQ(terminal.screensAtWait.size(), 2u);
    const CellScreen& sheet = terminal.screensAtWait[1];
    EXPECT_EQ(sheet.RowText(1).substr(0, 33), "             Headloss Calculation");
    EXPECT_EQ(sheet.RowText(3).substr(0, 38), "       Length of Pipe   :   300.0 Mtrs");
    EXPECT_EQ(sheet.RowText(5).substr(0, 39), "       Flow in Pipe     :     0.071 cms");
    EXPECT_EQ(sheet.RowText(7).substr(0, 44), "       Headloss         :     1.3918000 Mtrs");
    EXPECT_EQ(app.tk.screen().At(2, 2).ch, GlyphMiddleDot);
    EXPECT_FALSE(app.report.IsOpen());
}

TEST_F(PipeCalculationSheet, NoDestinationWritesNothingAndRepaintsTheMainScreen) {
    terminal.Key(KeyEsc);
    PrintPipeCalculation(app, {1000, 12, 1, 100, 1});
    EXPECT_TRUE(printer().bytes.empty());
    EXPECT_EQ(app.tk.screen().At(2, 2).ch, GlyphMiddleDot);
}

}  // namespace
}  // namespace pna
