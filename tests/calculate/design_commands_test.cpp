// The design routines as the Calculate menu reaches them.

#include <gtest/gtest.h>

#include "shell/program_session.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ProgramSession;
using testing::ReadDesign;
using testing::TestDataPath;

const int kCalculate = AltKey('c');

// The header text serves twice: it finds the screen on which the table stands, and it tells the
// three tables apart.
struct MenuCase {
    int accessKey;
    const char* header1;
};

TEST(DesignCommands, EachItemOpensItsTableAndCancelGoesBackToTheMainScreen) {
    const MenuCase cases[] = {
        {'p', "Pipe  Node     Flow    Head Loss     Hydraulic      Length  Diameter  H-W"},
        {'n', "Node           Flow             Hydraulic        Elevation   X      Y"},
        {'f', "Node    Connected Pipes       Hydraulic          Elevation  Flow  P Increase"},
    };
    for (const MenuCase& c : cases) {
        ProgramSession session;
        session.app.net = ReadDesign(TestDataPath("jeppson_3loop.pna"));
        session.Keys({kCalculate, c.accessKey, KeyEsc}).Run();
        // The result is the index of a wait, negative when no screen held the text, so the
        // assertion must come before the index is used.
        const int table = session.WaitShowing(c.header1);
        ASSERT_GE(table, 0) << c.header1;
        EXPECT_EQ(RowShowing(session.AtWait(table), c.header1), 3);
        // Esc answers the table's wait, so the next wait shows what cancelling led to.
        const CellScreen& after = session.AtWait(table + 1);
        EXPECT_FALSE(ScreenShows(after, c.header1));
        EXPECT_EQ(after.At(2, 2).ch, 250);  // the dotted main screen
    }
}

TEST(DesignCommands, APipeOfLengthZeroEndsInTheOneErrorAlert) {
    ProgramSession session;
    session.app.net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // The slope column divides by the length, so building the table fails before it is ever shown.
    // The Enter queued after the access key therefore answers the alert and not a field.
    session.app.net.pipes[2].length = 0;
    session.Keys({kCalculate, 'p', KeyEnter}).Run();
    const int alert = session.WaitShowing("A code  11 error occurred");
    ASSERT_GE(alert, 0);
    EXPECT_EQ(session.WaitShowing("Pipe  Node     Flow"), -1);
    EXPECT_EQ(session.AtWait(alert + 1).At(2, 2).ch, 250);
}

}  // namespace
}  // namespace pna
