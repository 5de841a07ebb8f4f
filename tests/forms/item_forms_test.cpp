// The pipe and node forms.

#include "forms/forms_fixture.hpp"
#include "forms/node_form.hpp"
#include "forms/pipe_form.hpp"
#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

class PipeFormTest : public FormsTest {
  protected:
    // With a count of 0 the form gives way to an alert, so the tests need a count before they can
    // open a pipe.
    PipeFormTest() { app.net.pipeCount = 3; }
};

TEST_F(PipeFormTest, TitleAndLabelsFollowTheUnitsInForce) {
    term.Key(KeyEsc);
    PipeForm(app, 3);
    // No units are set yet, so the quantity labels end after "in " and the padding fills the rest.
    const CellScreen& none = Wait(0);
    EXPECT_EQ(Title(none), "          Input Flow Information for Pipe 3");
    const char* labels[] = {"Initial (Inlet) Node Number",
                            "Final (Outlet) Node Number",
                            "Pipe length in ",
                            "Pipe Diameter in ",
                            "Pipe flow in ",
                            "Hazen Williams C Factor       "};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Label(none, i), Padded(labels[i - 1], 30)) << i;
    EXPECT_TRUE(FormOfFields(none, 6));

    UseEnglishUnits();
    // One Esc ends each form, so the second form is at wait 1 and the third at wait 2.
    term.Key(KeyEsc);
    PipeForm(app, 3);
    EXPECT_EQ(Label(Wait(1), 3), Padded("Pipe length in Feet", 30));
    EXPECT_EQ(Label(Wait(1), 4), Padded("Pipe Diameter in in", 30));
    EXPECT_EQ(Label(Wait(1), 5), Padded("Pipe flow in cfs", 30));
    // Changing the label alone is enough to change the form: the text is taken from the units at
    // each opening, not kept from the one before.
    app.net.units.lengthUnitLabel = "Mtrs";
    term.Key(KeyEsc);
    PipeForm(app, 3);
    EXPECT_EQ(Label(Wait(2), 3), Padded("Pipe length in Mtrs", 30));
}

TEST_F(PipeFormTest, ContinueStoresNodesRoundedAndQuantitiesAsSingles) {
    struct Case {
        std::string from, to;
        int16_t fromNode, toNode;
    };
    // Halves round to the even number: 2.5 gives 2, 1.5 gives 2 and -2.5 gives -2. Text that is no
    // number gives 0, and "7 n" gives the 7 it starts with.
    const Case cases[] = {{"3.7", "2.5", 4, 2}, {"1.5", "-2.5", 2, -2}, {"x", "7 n", 0, 7}};
    for (const Case& c : cases) {
        // From the second round on the fields open with the values stored by the round before, so
        // the typed text has to replace them, not add to them.
        TypeFields({c.from, c.to, "1000", "12", "-1.25", "120"});
        PipeForm(app, 2);
        const Pipe& pipe = app.net.pipes[2];
        EXPECT_EQ(pipe.fromNode, c.fromNode) << c.from;
        EXPECT_EQ(pipe.toNode, c.toNode) << c.to;
        EXPECT_EQ(pipe.length, 1000);
        EXPECT_EQ(pipe.diameter, 12);
        EXPECT_EQ(pipe.assumedFlow, -1.25f);
        EXPECT_EQ(pipe.hwC, 120);
        EXPECT_TRUE(MainScreenShown());
    }
    // The neighbours of pipe 2 stay at 0, which would show a store that is off by one.
    EXPECT_EQ(app.net.pipes[1].length, 0);
    EXPECT_EQ(app.net.pipes[3].length, 0);
}

TEST_F(PipeFormTest, StoredValuesOpenAsTheyReadAndZeroAsAnEmptyField) {
    Pipe& pipe = app.net.pipes[1];
    pipe.fromNode = 1;
    pipe.toNode = 0;
    pipe.length = 12345678;  // its text needs more than the slot holds
    pipe.diameter = 0.5f;
    pipe.assumedFlow = -2.25f;
    pipe.hwC = 100;
    // This value has no field on the form, so Continue must leave it as it is.
    pipe.calculatedFlow = 9;
    term.Key(KeyEsc);
    PipeForm(app, 1);
    // A fraction below 1 shows without its leading zero, and a node number of 0 shows as an empty
    // field.
    const char* shown[] = {"1", "", "12345678", ".5", "-2.25", "100"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Field(Wait(0), i), shown[i - 1]) << i;

    // Continue without typing: the zero stays 0, the long value stays whole,
    // and the fields that are not on the form are kept.
    term.Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyDown);
    // Six Downs go from field 1 past field 6 to Continue, which Enter then presses.
    term.Key(KeyEnter);
    PipeForm(app, 1);
    EXPECT_EQ(pipe.fromNode, 1);
    EXPECT_EQ(pipe.toNode, 0);
    // Whole numbers up to 2^24 = 16777216 are exact in a float, so an exact comparison holds here.
    EXPECT_EQ(pipe.length, 12345678.0f);
    EXPECT_EQ(pipe.diameter, 0.5f);
    EXPECT_EQ(pipe.assumedFlow, -2.25f);
    EXPECT_EQ(pipe.hwC, 100);
    EXPECT_EQ(pipe.calculatedFlow, 9);
}

TEST_F(PipeFormTest, CancelChangesNothingAndRedrawsTheMainScreen) {
    Pipe& pipe = app.net.pipes[1];
    pipe.length = 500;
    // Home and Ctrl+End clear the field, so the stored 500 would be lost if the edits were written
    // before Continue.
    term.Keys("9").Key(KeyEnter).Keys("9").Key(KeyEnter).Key(KeyHome).Key(KeyCtrlEnd);
    term.Keys("7").Key(KeyEsc);
    PipeForm(app, 1);
    EXPECT_TRUE(term.Empty());
    EXPECT_EQ(pipe.fromNode, 0);
    EXPECT_EQ(pipe.toNode, 0);
    EXPECT_EQ(pipe.length, 500);
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(PipeFormTest, WithoutAPipeCountOnlyTheAlertShows) {
    app.net.pipeCount = 0;
    term.Key(KeyEnter);
    PipeForm(app, 1);
    EXPECT_TRUE(term.Empty());
    const CellScreen& s = Wait(0);
    EXPECT_TRUE(ScreenShows(s, "There is no initial information available to"));
    EXPECT_TRUE(ScreenShows(s, "determine the number of loops in the system."));
    EXPECT_TRUE(ScreenShows(s, "Please go to <Input> , <Initial Information>"));
    EXPECT_TRUE(ScreenShows(s, "and input this data."));
    EXPECT_FALSE(ScreenShows(s, "Input Flow Information"));
}

TEST_F(PipeFormTest, APipeBeyondTheTableFailsBeforeAnythingShows) {
    // The count is set above 201 so that the pipe passes the check for a count and meets the end
    // of the table instead.
    app.net.pipeCount = 250;
    EXPECT_EQ(CodeOf([&] { PipeForm(app, 201); }), SubscriptOutOfRange);
    // The subscript has to fail before the form is drawn. No keys are queued, so a form that did
    // open would have nothing to read.
    EXPECT_TRUE(term.screensAtWait.empty());
}

class NodeFormTest : public FormsTest {
  protected:
    NodeFormTest() { app.net.nodeCount = 4; }
};

TEST_F(NodeFormTest, TitleLabelsAndStoring) {
    UseEnglishUnits();
    Node& node = app.net.nodes[4];
    node.elevation = 0;
    node.inflow = -1.5f;
    node.pressureHead = 33;
    // An empty string leaves the elevation at 0, and the 2 replaces the stored inflow of -1.5.
    TypeFields({"", "2", "100.5", "-40"});
    NodeForm(app, 4);
    const CellScreen& s = Wait(0);
    EXPECT_EQ(Title(s), "          Input Information for Node 4");
    const char* labels[] = {"Elevation at Node Feet", "Flow into Node cfs", "X coordinate in Feet",
                            "Y coordinate in Feet"};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Label(s, i), Padded(labels[i - 1], 30)) << i;
    EXPECT_EQ(Field(s, 1), "");  // an elevation of 0 opens empty
    // Wait(0) was recorded before the first key, so it still shows the old inflow although 2 has
    // been stored by now.
    EXPECT_EQ(Field(s, 2), "-1.5");
    EXPECT_TRUE(FormOfFields(s, 4));
    EXPECT_EQ(node.elevation, 0);
    EXPECT_EQ(node.inflow, 2);
    EXPECT_EQ(node.x, 100.5f);
    EXPECT_EQ(node.y, -40);
    EXPECT_EQ(node.pressureHead, 33);
    EXPECT_TRUE(MainScreenShown());
}

TEST_F(NodeFormTest, AnEmptiedFieldStoresZeroAndCancelKeepsEverything) {
    Node& node = app.net.nodes[2];
    node.elevation = 10;
    node.x = 5;
    // The empty strings clear the fields that open with 10 and 5, and a cleared field is stored as
    // 0.
    TypeFields({"", "", "", "7"});
    NodeForm(app, 2);
    EXPECT_EQ(node.elevation, 0);
    EXPECT_EQ(node.x, 0);
    EXPECT_EQ(node.y, 7);
    term.Keys("123").Key(KeyEsc);
    NodeForm(app, 2);
    // The elevation is still the 0 of the first form; the 123 typed before Esc is dropped.
    EXPECT_EQ(node.elevation, 0);
    EXPECT_EQ(node.y, 7);
    EXPECT_EQ(Label(Wait(1), 1), Padded("Elevation at Node ", 30));
}

TEST_F(NodeFormTest, AValueBeyondSinglePrecisionStoresNothing) {
    app.net.nodes[1].elevation = 3;
    TypeFields({"5", "1e39", "", ""});
    EXPECT_EQ(CodeOf([&] { NodeForm(app, 1); }), Overflow);
    // 1e39 is above the largest float, about 3.4e38. The 5 in the field before it is valid but is
    // not stored either, so all fields must be converted before the first one is written.
    EXPECT_EQ(app.net.nodes[1].elevation, 3);
}

}  // namespace
}  // namespace pna
