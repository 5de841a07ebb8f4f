/*
 * Runs the initial information form on queued keys and checks both what it shows and what it
 * stores. The six fields open with the network's values; "Continue" writes all of them back, while
 * a cancel or a failed conversion writes none. Keys must be queued before the form is called, and
 * its screens are read afterwards from the recorded waits.
 */
#include "forms/initial_information_form.hpp"

#include "forms/forms_fixture.hpp"
#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

using InitialInformationFormTest = FormsTest;

TEST_F(InitialInformationFormTest, ANewNetworkOpensSixEmptyFieldsUnderTheirLabels) {
    term.Key(KeyEsc);
    InitialInformationForm(app);
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Title(s), "                Input Initial Information");
    // The two blanks in "Head in  at node 1" enclose the length unit's label, which is empty in a
    // new network.
    const char* labels[] = {
        "Name of Engineer             =", "Name of Project              =",
        "Pipes in Network             =", "Nodes in Network             =",
        "Loops in Network             =", "Head in  at node 1",
    };
    for (int i = 1; i <= 6; ++i) {
        // Label returns all 30 columns untrimmed, so the expected text is padded to match.
        EXPECT_EQ(Label(s, i), Padded(labels[i - 1], 30)) << i;
        EXPECT_EQ(Field(s, i), "") << i;
    }
    EXPECT_TRUE(FormOfFields(s, 6));
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(InitialInformationFormTest, StoredValuesOpenWithoutBlanksAndTheHeadNamesTheLengthUnit) {
    UseEnglishUnits();
    Network& net = app.net;
    net.engineerName = "Ann      ";
    net.projectName = "Main St  ";
    net.pipeCount = 20;
    net.nodeCount = -3;
    net.loopCount = 0;
    net.nodes[1].pressureHead = 95.5f;
    term.Key(KeyEsc);
    InitialInformationForm(app);
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Label(s, 6), Padded("Head in Feet at node 1", 30));
    // The names lose their trailing blanks and the numbers their leading one. A count of 0 opens
    // as an empty field, yet -3 is shown as it is.
    const char* shown[] = {"Ann", "Main St", "20", "-3", "", "95.5"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Field(s, i), shown[i - 1]) << i;
}

TEST_F(InitialInformationFormTest, ContinueStoresEveryItemByTheSlotRules) {
    struct Case {
        std::string pipes;
        int16_t stored;
    };
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Text after the number
    // is ignored, text without one counts as 0, and blanks between digits are skipped.
    const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"7 pipes", 7}, {"pipes", 0},
                          {"", 0},      {"-4", -4},   {"2 50", 250}};
    for (const Case& c : cases) {
        // The network keeps what the previous round stored, which does no harm because TypeFields
        // clears each field before typing.
        TypeFields({"Abcdefghij", "Pond", c.pipes, "9", "3", "120.25"});
        InitialInformationForm(app);
        const Network& net = app.net;
        EXPECT_EQ(net.pipeCount, c.stored) << c.pipes;
        EXPECT_EQ(net.engineerName, "Abcdefghi");  // 10 characters typed, 9 kept
        EXPECT_EQ(net.projectName, "Pond     ");   // the whole slot, blanks included
        EXPECT_EQ(net.nodeCount, 9);
        EXPECT_EQ(net.loopCount, 3);
        EXPECT_EQ(net.nodes[1].pressureHead, 120.25f);
        EXPECT_TRUE(term.Empty());
        EXPECT_TRUE(MainScreenShown());
    }
}

TEST_F(InitialInformationFormTest, CancelChangesNothingEvenAfterEditing) {
    Network& net = app.net;
    net.engineerName = "Ann      ";
    net.pipeCount = 4;
    net.nodes[1].pressureHead = 50;
    for (int cancelKey : {KeyEsc, KeyTab}) {
        // Changes the name, passes the project unchanged and then edits the pipe count, so two
        // edits are pending when the form is cancelled.
        term.Key(KeyHome).Key(KeyCtrlEnd).Keys("Bob").Key(KeyEnter).Key(KeyEnter);
        term.Key(KeyHome).Key(KeyCtrlEnd).Keys("77");
        if (cancelKey == KeyTab) {
            // The first Tab leaves the fields for "Continue", the second moves on to "Cancel".
            term.Key(KeyTab).Key(KeyTab).Key(KeyEnter);  // "Cancel" highlighted, then Enter
        } else {
            term.Key(KeyEsc);
        }
        InitialInformationForm(app);
        EXPECT_TRUE(term.Empty());
        EXPECT_EQ(net.engineerName, "Ann      ");
        EXPECT_EQ(net.projectName, "");
        EXPECT_EQ(net.pipeCount, 4);
        EXPECT_EQ(net.nodeCount, 0);
        EXPECT_EQ(net.nodes[1].pressureHead, 50);
        EXPECT_TRUE(MainScreenShown());
    }
}

// 40000 exceeds the 16-bit limit of 32767. The node count is the fourth item, yet the valid name
// and pipe count before it stay unstored too, so all conversions must succeed before the first
// value is written.
TEST_F(InitialInformationFormTest, ACountBeyondSixteenBitsStoresNothing) {
    TypeFields({"Ann", "Pond", "12", "40000", "3", "1"});
    EXPECT_EQ(CodeOf([&] { InitialInformationForm(app); }), Overflow);
    EXPECT_EQ(app.net.engineerName, "");
    EXPECT_EQ(app.net.pipeCount, 0);
}

}  // namespace
}  // namespace pna
