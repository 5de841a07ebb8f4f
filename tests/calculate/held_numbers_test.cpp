// Every number on screen is the number held: values whose texts are awkward
// for a field or a column, opened and left in the pipe and node forms and in
// each design table (the stored float kept bit for bit), typed and stored,
// and shown in each label column of the design tables.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "calculate/design_routines.hpp"
#include "calculate/design_tables.hpp"
#include "forms/node_form.hpp"
#include "forms/pipe_form.hpp"
#include "support/app_test.hpp"

namespace pna {
namespace {

struct HeldNumber {
    float value;
    const char* typed;   // as a user types it
    const char* inForm;  // a form's field (a 9-character slot in a 14-wide field)
    const char* in7;     // a 7-wide design table value off the current row
    const char* in5;     // a 5-wide one
    const char* in6;     // label columns: the flow of the pipe table
    const char* in9;     // the inflow of the node location table
    const char* in13;    // head loss, slope and grade
};

// » marks a field's text cut (the field scrolls through the whole text).
const HeldNumber kCases[] = {
    {5.555563E-02f, "0.05555563", ".05555563", " 5.555»", " 5.5»", ".05556", ".05555563",
     " 5.555563E-02"},
    {-0.0277778f, "-0.0277778", "-.0277778", "-.0277»", "-.02»", "-.0278", "-.0277778",
     "-.0277778    "},
    {0.09359f, "0.09359", ".09359", " .09359", " .09»", ".09359", " .09359  ", " .09359      "},
    {-0.000155f, "-0.000155", "-.000155", "-.0001»", "-.00»", "-.0002", "-.000155 ",
     "-.000155     "},
    {4000.0f, "4000", "4000", " 4000  ", " 4000", " 4000 ", " 4000    ", " 4000        "},
    {1.234567E+20f, "1.234567E+20", "1.234567E+20", " 1.234»", " 1.2»", " 1E+20", "1.235E+20",
     " 1.234567E+20"},
    {-1E-30f, "-1E-30", "-1E-30", "-1E-30 ", "-1E-»", "-1E-30", "-1E-30   ", "-1E-30       "},
};
constexpr int kCaseCount = static_cast<int>(std::size(kCases));

uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

// The design tables' rows start at screen row 6; their values at columns 53, 61, 69.
constexpr int kFirstTableRow = 6;
constexpr int kValueCols[] = {53, 61, 69};

class HeldNumbersTest : public AppTest {
  protected:
    HeldNumbersTest() {
        app.net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
        app.net.pipeCount = kCaseCount;
        app.net.nodeCount = kCaseCount;
        for (int i = 1; i <= kCaseCount; ++i) {
            const float v = kCases[i - 1].value;
            app.net.pipes[i] = {
                .fromNode = 1, .toNode = 2, .length = v, .diameter = v, .hwC = v, .assumedFlow = v};
            app.net.nodes[i] = {.elevation = v, .inflow = v, .x = v, .y = v, .pressureIncrease = v};
        }
    }

    // The screen at the first wait of the next run.
    size_t NextWait() const { return terminal.screensAtWait.size(); }
    const CellScreen& Screen(size_t wait) const { return terminal.screensAtWait.at(wait); }
    // A form's field i (RunForm's window starts at screen row 8, column 5).
    static std::string FormField(const CellScreen& s, int field) {
        return Trimmed(CellText(s, field + 9, 49, 14));
    }
    void Continue(int tabs) {
        for (int i = 0; i < tabs; ++i)
            terminal.Key(KeyTab);
        terminal.Key(KeyEnter);
    }
    // Runs the item's form left as it opened (Continue at once); what fields
    // first to last showed.
    std::vector<std::string> OpenAndLeave(void (*form)(App&, int), int item, int first, int last) {
        const size_t wait = NextWait();
        Continue(1);
        form(app, item);
        std::vector<std::string> shown;
        for (int field = first; field <= last; ++field)
            shown.push_back(FormField(Screen(wait), field));
        return shown;
    }
    void Type(const char* text) { terminal.Key(KeyHome).Key(KeyCtrlEnd).Keys(text); }
    void DownThroughEveryRow() {
        for (int i = 1; i < kCaseCount; ++i)
            terminal.Key(KeyDown);
    }
    // Rows 2 on as the table first shows them (row 1 carries the edit fields).
    void ExpectValuesShown(const CellScreen& s) {
        for (int i = 2; i <= kCaseCount; ++i) {
            const HeldNumber& c = kCases[i - 1];
            const int row = kFirstTableRow + i - 1;
            EXPECT_EQ(CellText(s, row, kValueCols[0], 7), c.in7) << c.value;
            EXPECT_EQ(CellText(s, row, kValueCols[1], 7), c.in7) << c.value;
            EXPECT_EQ(CellText(s, row, kValueCols[2], 5), c.in5) << c.value;
        }
    }
};

TEST_F(HeldNumbersTest, PipeAndNodeFormsOpenATextOfTheValueAndKeepItWhenLeft) {
    for (int i = 1; i <= kCaseCount; ++i) {
        const HeldNumber& c = kCases[i - 1];
        for (const std::string& shown : OpenAndLeave(PipeForm, i, 3, 6))
            EXPECT_EQ(shown, c.inForm) << c.value;
        for (const std::string& shown : OpenAndLeave(NodeForm, i, 1, 4))
            EXPECT_EQ(shown, c.inForm) << c.value;
        const Pipe& pipe = app.net.pipes[i];
        const Node& node = app.net.nodes[i];
        EXPECT_EQ(pipe.fromNode, 1);
        EXPECT_EQ(pipe.toNode, 2);
        for (const float kept : {pipe.length, pipe.diameter, pipe.assumedFlow, pipe.hwC,
                                 node.elevation, node.inflow, node.x, node.y})
            EXPECT_EQ(Bits(kept), Bits(c.value)) << c.value;
    }
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(HeldNumbersTest, TypedTextIsStoredWhole) {
    for (int i = 1; i <= kCaseCount; ++i) {
        const HeldNumber& c = kCases[i - 1];
        app.net.pipes[i].assumedFlow = 0;
        terminal.Key(KeyDown).Key(KeyDown).Key(KeyDown).Key(KeyDown);
        Type(c.typed);
        Continue(1);
        PipeForm(app, i);
        EXPECT_EQ(Bits(app.net.pipes[i].assumedFlow), Bits(c.value)) << c.typed;

        app.net.nodes[i].inflow = 0;
        terminal.Key(KeyDown);
        Type(c.typed);
        Continue(1);
        NodeForm(app, i);
        EXPECT_EQ(Bits(app.net.nodes[i].inflow), Bits(c.value)) << c.typed;
    }
    // In the pipe table: the first field of every row typed.
    for (int i = 1; i <= kCaseCount; ++i)
        app.net.pipes[i].length = 1;
    for (int i = 1; i <= kCaseCount; ++i) {
        Type(kCases[i - 1].typed);
        if (i < kCaseCount) terminal.Key(KeyDown);
    }
    Continue(2);
    Drive([&] { PipeDesign(app); });
    for (int i = 1; i <= kCaseCount; ++i)
        EXPECT_EQ(Bits(app.net.pipes[i].length), Bits(kCases[i - 1].value)) << kCases[i - 1].typed;
    EXPECT_TRUE(terminal.Empty());
}

TEST_F(HeldNumbersTest, EachDesignTableShowsAndKeepsEveryRowItPassesThrough) {
    const Network before = app.net;
    const size_t pipeWait = NextWait();
    DownThroughEveryRow();
    Continue(2);
    Drive([&] { PipeDesign(app); });
    ExpectValuesShown(Screen(pipeWait));

    const size_t locationWait = NextWait();
    DownThroughEveryRow();
    Continue(2);
    Drive([&] { NodeLocationDesign(app); });
    ExpectValuesShown(Screen(locationWait));

    terminal.Key(KeyEnter);  // the inflows do not add up to 0: "Return To Edit"
    const size_t flowWait = NextWait() + 1;
    DownThroughEveryRow();
    Continue(2);
    Drive([&] { NodeFlowDesign(app); });
    ExpectValuesShown(Screen(flowWait));

    EXPECT_TRUE(terminal.Empty());
    for (int i = 1; i <= kCaseCount; ++i) {
        const float v = kCases[i - 1].value;
        const Pipe& pipe = app.net.pipes[i];
        const Node& node = app.net.nodes[i];
        for (const float kept : {pipe.length, pipe.diameter, pipe.hwC, node.elevation, node.x,
                                 node.y, node.inflow, node.pressureIncrease})
            EXPECT_EQ(Bits(kept), Bits(v)) << v;
        EXPECT_EQ(pipe, before.pipes[i]) << v;
        EXPECT_EQ(node, before.nodes[i]) << v;
    }
}

TEST_F(HeldNumbersTest, EveryLabelColumnShowsATextOfTheValue) {
    Network& net = app.net;
    for (int i = 1; i <= kCaseCount; ++i) {
        const float v = kCases[i - 1].value;
        net.pipes[i].calculatedFlow = v;
        net.pipes[i].headLoss = v;
        net.pipes[i].length = 100;  // the slope, head loss x 100 / length, is the value too
        net.nodes[i].totalHead = v;
    }
    const DesignTable pipes = PipeDesignTable.build(net);
    const DesignTable locations = NodeLocationTable.build(net);
    const DesignTable flows = NodeFlowTable.build(net);
    for (int i = 1; i <= kCaseCount; ++i) {
        const HeldNumber& c = kCases[i - 1];
        const std::string& pipe = pipes.rows[i - 1].label;
        EXPECT_EQ(pipe.substr(13, 6), c.in6) << c.value << " flow";
        EXPECT_EQ(pipe.substr(21, 13), c.in13) << c.value << " head loss";
        EXPECT_EQ(pipe.substr(36, 13), c.in13) << c.value << " slope";
        const std::string& location = locations.rows[i - 1].label;
        EXPECT_EQ(location.substr(16, 9), c.in9) << c.value << " inflow";
        EXPECT_EQ(location.substr(36, 13), c.in13) << c.value << " grade";
        const std::string& flow = flows.rows[i - 1].label;  // the grade ends it
        EXPECT_EQ(flow.substr(flow.size() - 13), c.in13) << c.value << " grade";
    }
}

}  // namespace
}  // namespace pna
