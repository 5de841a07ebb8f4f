/*
 * Runs SizePipes on the two-loop example with scripted keys, covering a search stopped by Esc, one
 * that finds no fitting sizes, and the choice between applying and cancelling. The fixture puts
 * the catalogue and the network in place, AskFor() queues the answers up to the start of the
 * search, and each test adds the keys for what follows before Run() plays them all. An empty
 * terminal afterwards shows that the dialogs used up the keys queued.
 */
#include "calculate/size_pipes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "designfile/design_file.hpp"
#include "support/app_test.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

class SizePipesTest : public AppTest {
  protected:
    SizePipesTest() {
        std::filesystem::copy_file(testing::DataPath("catalogues/two_loop.csv"),
                                   dir / "two_loop.csv");
        app.net = testing::ReadDesign(testing::DataPath("examples/two_loop.pna"));
    }

    // The catalogue chosen, the form filled in; evaluations enough that the
    // search is still running when the Esc that follows is read.
    void AskFor(const std::string& minPressure, const std::string& evaluations = "10000000") {
        terminal.Key(KeyEnter).Key(KeyEnter).Key(
            KeyEnter);  // the directory, the file, "You selected"
        // An empty minPressure leaves the proposed value standing. The second Enter passes over
        // the next field; Home and Ctrl+End clear the proposed number of evaluations before the
        // new one is typed.
        terminal.Keys(minPressure).Key(KeyEnter).Key(KeyEnter);
        terminal.Key(KeyHome).Key(KeyCtrlEnd).Keys(evaluations).Key(KeyEnter).Key(KeyEnter);
    }

    void Run() {
        Drive([&] { SizePipes(app); });
    }
};

TEST_F(SizePipesTest, EscKeepsTheBestSoFarAndCancelLeavesTheNetworkByteIdentical) {
    const Network before = app.net;
    const std::string bytes = DesignFileText(app.net);
    AskFor("30");
    terminal.Key(KeyEsc);                // the search
    terminal.KeyAtWait(KeyEnter);        // the table
    terminal.Key(KeyTab).Key(KeyEnter);  // "Cancel"
    Run();
    EXPECT_TRUE(terminal.Empty());
    const int table = FirstWait("Pipe   Old Size       New Size          Cost   Lowest Pressure");
    ASSERT_GE(table, 0);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[table], "Total cost"));
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[table], "    1    50.80 cm"));  // pipe 1's 20 in
    EXPECT_GE(FirstWait("Apply the new sizes to your network?"), table);
    EXPECT_TRUE(app.net == before);
    EXPECT_EQ(DesignFileText(app.net), bytes);
}

TEST_F(SizePipesTest, ApplyWritesTheSizesAndTheirSolvedResults) {
    AskFor("30");
    terminal.Key(KeyEsc).KeyAtWait(KeyEnter).Key(KeyEnter);  // stop, the table, "Apply"
    Run();
    EXPECT_TRUE(terminal.Empty());
    float lowest = 1e9f;
    // Starts at node 2 because node 1's pressure head is an input from the design file, not a
    // result to be checked.
    for (int k = 2; k <= app.net.nodeCount; ++k)
        lowest = std::min(lowest, app.net.nodes[k].pressureHead);
    EXPECT_GE(lowest, 30.f);
    EXPECT_NE(app.net.pipes[1].calculatedFlow, 0);
    for (int j = 1; j <= app.net.pipeCount; ++j) {
        // The catalogue sizes are whole inches while the metric network holds centimetres: 50.8 /
        // 2.54 = 20. The tolerance absorbs float rounding.
        const float inches = app.net.pipes[j].diameter / 2.54f;
        EXPECT_NEAR(inches, std::round(inches), 1e-4) << "pipe " << j << " is no catalogue size";
    }
}

TEST_F(SizePipesTest, ANetworkNoSizeCanServeSaysSoAndChangesNothing) {
    const Network before = app.net;
    // A limit of 100 evaluations lets the search end by itself, so no Esc is queued.
    AskFor("100", "100");
    terminal.KeyAtWait(KeyEnter);  // the alert
    Run();
    EXPECT_TRUE(terminal.Empty());
    EXPECT_GE(FirstWait("No sizes of the catalogue keep every node at"), 0);
    EXPECT_EQ(FirstWait("Apply the new sizes"), -1);
    EXPECT_TRUE(app.net == before);
}

TEST_F(SizePipesTest, TheDesignLimitsMinimumIsProposedAndKeptWhenAccepted) {
    // 100 m is beyond every size; the 0 a blank slot means would be served.
    app.net.limits.minPressureHead = 100.f;
    // Copied after the limit is set, so that the comparison at the end sees only what SizePipes
    // changes.
    const Network before = app.net;
    AskFor("", "100");
    terminal.KeyAtWait(KeyEnter);  // the alert
    Run();
    EXPECT_TRUE(terminal.Empty());
    const int form = FirstWait("Size Pipes from the Catalogue");
    ASSERT_GE(form, 0);
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[form], "Minimum Pressure Head (Mtrs)"));
    EXPECT_TRUE(ScreenShows(terminal.screensAtWait[form], "100"));
    EXPECT_GE(FirstWait("No sizes of the catalogue keep every node at"), 0);
    EXPECT_TRUE(app.net == before);
}

}  // namespace
}  // namespace pna
