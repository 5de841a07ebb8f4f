/*
 * Checks the 80-column status line built from the design file, the units, the last solve and the
 * limits, and that redrawing the main screen puts it on the terminal. No solver runs: the tests
 * store a solve result by hand, together with a fingerprint of the inputs it belongs to.
 */
#include "ui/status_line.hpp"

#include <gtest/gtest.h>

#include "support/design_reader.hpp"
#include "ui/dialog_fixture.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::TestDataPath;

class StatusLineTest : public DialogTest {
  protected:
    StatusLineTest() {
        app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
        // Only the name after the last slash appears in the status line.
        app.run.LastDesignFile = "/home/eng/nets/jeppson_2loop.pna";
    }
    // Takes the fingerprint from the network as it stands, so inputs must be set before this call.
    // An end tolerance above the start value of 1e-5 reads as raised.
    void Solved(int passes, float endTolerance) {
        SolveSummary summary;
        summary.end = SolveEnd::Converged;
        summary.passes = passes;
        summary.startTolerance = 1e-5f;
        summary.endTolerance = endTolerance;
        app.run.lastSolve = summary;
        app.run.lastSolveInputs = InputFingerprint(app.net);
    }
};

TEST_F(StatusLineTest, FileUnitsSolveAndLimitsWithTheMenuKeyAtTheRightEnd) {
    const std::string unsolved = StatusLineText(app);
    EXPECT_EQ(unsolved.size(), 80u);
    EXPECT_EQ(unsolved,
              "jeppson_2loop.pna  English  not solved since the last change  no limits F10 menu");
    Solved(7, 1e-5f);
    EXPECT_TRUE(StatusLineText(app).starts_with("jeppson_2loop.pna  English  7 passes, converged"));
    Solved(57, 2e-5f);
    EXPECT_NE(StatusLineText(app).find("57 passes, tolerance raised"), std::string::npos);
    app.net.limits.minPressureHead = 1e6f;  // the limits are no input of the solve
    // The file name gives way to the rest.
    EXPECT_EQ(StatusLineText(app),
              "jeppson_2loop.p  English  57 passes, tolerance raised  6 outside limits F10 menu");
    app.run.LastDesignFile = "";
    EXPECT_TRUE(StatusLineText(app).starts_with("no design file  English  "))
        << StatusLineText(app);
}

TEST_F(StatusLineTest, AnyChangeOfAnInputMeansNotSolvedAndTheMainScreenShowsIt) {
    Solved(7, 1e-5f);
    RedrawMainScreen(app);
    EXPECT_EQ(term.statusLine, StatusLineText(app));
    EXPECT_NE(term.statusLine.find("7 passes, converged"), std::string::npos);
    app.net.pipes[3].diameter = 9;
    RedrawMainScreen(app);
    EXPECT_NE(term.statusLine.find("not solved since the last change"), std::string::npos);
    // Putting the old diameter back makes the stored solve count again, because the state follows
    // from the input values and not from a record of edits.
    app.net.pipes[3].diameter = ReadDesign(TestDataPath("jeppson_2loop.pna")).pipes[3].diameter;
    app.net.pipes[3].calculatedFlow = 99;  // a result: no change of the inputs
    RedrawMainScreen(app);
    EXPECT_NE(term.statusLine.find("7 passes, converged"), std::string::npos);
}

}  // namespace
}  // namespace pna
