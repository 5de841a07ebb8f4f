/*
 * Checks the unit system dialog: its layout, the labels and constants a choice sets, and the
 * conversion of stored pipe and node data. ChooseUnits returns true just when it has converted the
 * data, which takes a system already in force and a different answer. Tests therefore make a first
 * choice, enter data and only then choose again, with the answers queued in the order of the
 * calls.
 */
#include "ui/choose_units.hpp"

#include "format/number_text.hpp"
#include "ui/dialog_fixture.hpp"

namespace pna {
namespace {

class ChooseUnitsTest : public DialogTest {
  protected:
    void AnswerEnglish() { term.Key(KeyEnter); }
    // English is the default button, so one Tab reaches Metric.
    void AnswerMetric() { term.Key(KeyTab).Key(KeyEnter); }
    // A pipe and a node with every converted quantity set.
    void EnterData() {
        app.net.pipeCount = 1;
        app.net.nodeCount = 1;
        // Pipes and nodes are numbered from 1, so entry 1 is the one that a count of 1 covers.
        Pipe& pipe = app.net.pipes[1];
        pipe.length = 1000;
        pipe.diameter = 12;
        pipe.assumedFlow = 1;
        pipe.calculatedFlow = -2;
        pipe.headLoss = 10;
        // This value and the two node numbers below are not lengths or flows; they are set to show
        // that conversion leaves them alone.
        pipe.hwC = 100;
        pipe.fromNode = 1;
        pipe.toNode = 2;
        Node& node = app.net.nodes[1];
        node.elevation = 100;
        node.inflow = 1;
        node.x = 1000;
        node.y = -500;
        node.pressureHead = 50;
        node.pressureIncrease = 5;
        node.totalHead = 150;
    }
};

TEST_F(ChooseUnitsTest, TheDialogShowsTheSystemInForceAndBothChoices) {
    AnswerEnglish();
    AnswerMetric();
    // The first call has no earlier system to convert from and gives false; the second goes from
    // English to Metric and gives true.
    EXPECT_FALSE(ChooseUnits(app));
    EXPECT_TRUE(ChooseUnits(app));
    const CellScreen& first = Wait(0);
    // Interior rows 9-17, columns 10-70; seven lines of text, the line, the buttons.
    EXPECT_EQ(Text(first, 8, 9, 1), "┌");
    EXPECT_EQ(Text(first, 18, 71, 1), "┘");
    // Each line centred: (10 - 1) + 31 - length / 2, halves to even.
    EXPECT_EQ(Text(first, 9, 10, 61),
              std::string(20, ' ') + "Current Unit System: " + std::string(20, ' '));
    // The text has 30 characters, so it starts at column 9 + 31 - 15 = 25.
    EXPECT_EQ(Text(first, 10, 25, 30), "What units do you wish to use?");
    const std::pair<int, std::string> choices[] = {
        {11, "English: LENGTH - ft : DIAMETER - in "},
        {12, "         TIME - sec  : FLOW - cfs    "},
        {14, "Metric : LENGTH - m  : DIAMETER - cm "},
        {15, "         TIME - sec  : FLOW - cms    "},
    };
    // These texts have 37 characters: half is 18.5, which rounds to the even 18, and 9 + 31 - 18 =
    // 22.
    for (const auto& [row, text] : choices)
        EXPECT_EQ(Text(first, row, 22, 37), text) << row;
    EXPECT_EQ(Text(first, 13, 10, 61), std::string(61, ' '));
    EXPECT_EQ(Text(first, 16, 9, 1), "├");
    EXPECT_EQ(Text(first, 17, 23, 11), "< English >");
    EXPECT_EQ(Text(first, 17, 47, 10), "< Metric >");
    // Wait 1 belongs to the second call, so the heading now names the system chosen in the first;
    // at wait 0 it was still blank.
    EXPECT_TRUE(ScreenShows(Wait(1), "Current Unit System: English"));
    EXPECT_TRUE(BackgroundRestored());
}

TEST_F(ChooseUnitsTest, EnglishToMetricConvertsEveryStoredQuantity) {
    AnswerEnglish();
    // This choice puts English in force. Without it the Metric answer below would be the first one
    // and convert nothing.
    ChooseUnits(app);
    EnterData();
    AnswerMetric();
    EXPECT_TRUE(ChooseUnits(app));
    const UnitState& units = app.net.units;
    EXPECT_EQ(units.UnitSystem, "Metric");
    EXPECT_EQ(units.lengthUnitLabel, "Mtrs");
    EXPECT_EQ(units.flowUnitLabel, "cms");
    EXPECT_EQ(units.diameterUnitLabel, "cm");
    const Pipe& pipe = app.net.pipes[1];
    // NumberText puts a space where a negative number has its minus sign, hence " 304.8" here and
    // "-152.4" for y.
    EXPECT_EQ(NumberText(pipe.length), " 304.8");
    EXPECT_EQ(pipe.length, 1000.0f * 0.3048f);
    EXPECT_EQ(pipe.diameter, 30.48f);
    EXPECT_EQ(pipe.assumedFlow, 0.02832f);
    // The flow's sign gives its direction and has to survive the conversion.
    EXPECT_EQ(pipe.calculatedFlow, -2.0f * 0.02832f);
    EXPECT_EQ(NumberText(pipe.headLoss), " 3.048");
    EXPECT_EQ(pipe.hwC, 100.0f);
    EXPECT_EQ(pipe.fromNode, 1);
    EXPECT_EQ(pipe.toNode, 2);
    const Node& node = app.net.nodes[1];
    EXPECT_EQ(NumberText(node.x), " 304.8");
    EXPECT_EQ(NumberText(node.y), "-152.4");
    EXPECT_EQ(NumberText(node.elevation), " 30.48");
    EXPECT_EQ(node.inflow, 0.02832f);
    EXPECT_EQ(NumberText(node.pressureHead), " 15.24");
    EXPECT_EQ(NumberText(node.pressureIncrease), " 1.524");
    EXPECT_EQ(NumberText(node.totalHead), " 45.72");
}

TEST_F(ChooseUnitsTest, EnglishToMetricAndBackLeavesTheFactorsMark) {
    AnswerEnglish();
    ChooseUnits(app);
    EnterData();
    AnswerMetric();
    AnswerEnglish();
    ChooseUnits(app);
    EXPECT_TRUE(ChooseUnits(app));
    EXPECT_EQ(app.net.units.UnitSystem, "English");
    EXPECT_EQ(app.net.units.lengthUnitLabel, "Feet");
    // The way back uses a rounded factor of its own instead of dividing by the first: 1 becomes
    // 0.02832, and 0.02832 * 35.31 = 0.9999792. Likewise 304.8 * 3.281 gives about 1000.049 for
    // the length.
    EXPECT_EQ(NumberText(app.net.pipes[1].assumedFlow), " .9999792");
    EXPECT_EQ(NumberText(app.net.nodes[1].inflow), " .9999792");
    EXPECT_EQ(NumberText(app.net.pipes[1].length), " 1000.049");
    EXPECT_EQ(NumberText(app.net.pipes[1].diameter), " 12");
}

TEST_F(ChooseUnitsTest, TheFirstChoiceAfterStartUpNeverConverts) {
    EnterData();
    // The coefficient is 0 until a system has been chosen, and the first choice fills it in.
    EXPECT_EQ(app.net.units.HeadCoefficient, 0.0f);
    AnswerMetric();
    EXPECT_FALSE(ChooseUnits(app));
    EXPECT_EQ(app.net.units.UnitSystem, "Metric");
    EXPECT_EQ(app.net.pipes[1].length, 1000.0f);
    EXPECT_EQ(app.net.nodes[1].inflow, 1.0f);
    EXPECT_EQ(app.net.units.HeadCoefficient, 4.728f);
    EXPECT_EQ(app.net.units.SolverTolerance, 1e-5f);
}

TEST_F(ChooseUnitsTest, ChoosingAgainResetsARaisedToleranceAndConvertsNothing) {
    AnswerEnglish();
    ChooseUnits(app);
    EnterData();
    // A value other than the standard 1e-5 shows that the constants are set afresh even when the
    // system stays the same.
    app.net.units.SolverTolerance = 1e-3f;
    AnswerEnglish();
    EXPECT_FALSE(ChooseUnits(app));
    EXPECT_EQ(app.net.units.SolverTolerance, 1e-5f);
    EXPECT_EQ(app.net.pipes[1].length, 1000.0f);
}

TEST_F(ChooseUnitsTest, LeavingWithoutAChoiceKeepsSystemAndDataButResetsTheConstants) {
    AnswerMetric();
    ChooseUnits(app);
    EnterData();
    app.net.units.SolverTolerance = 1e-2f;
    // Esc gives no answer, so Metric and its labels stay, yet the tolerance still returns to 1e-5.
    term.Key(KeyEsc);
    EXPECT_FALSE(ChooseUnits(app));
    EXPECT_EQ(app.net.units.UnitSystem, "Metric");
    EXPECT_EQ(app.net.units.lengthUnitLabel, "Mtrs");
    EXPECT_EQ(app.net.pipes[1].length, 1000.0f);
    EXPECT_EQ(app.net.units.SolverTolerance, 1e-5f);
}

}  // namespace
}  // namespace pna
