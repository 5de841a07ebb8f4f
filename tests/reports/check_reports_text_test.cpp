/*
 * Compares the text reports with the exact lines they should give, spacing and number formats
 * included. The tests build a small Network or IterationTable by hand, let the report write into
 * CapturedLines, which keeps the lines in memory, and compare the whole list. File paging is used
 * except in the test of page breaks, which takes printer paging. One test checks instead that
 * collecting the balance rows fails when a node has too many pipes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/assumptions_text.hpp"
#include "reports/flow_data_text.hpp"
#include "reports/iteration_table_text.hpp"
#include "reports/line_writer.hpp"
#include "reports/node_balance_text.hpp"
#include "reports/node_data_text.hpp"

namespace pna {
namespace {

// The lines a report wrote, without their CR LF ends.
class CapturedLines : public LineWriter {
  public:
    CapturedLines() : LineWriter(false) {}
    void Close() override {}
    void Abandon() noexcept override {}

    // Starts with one empty line so that Emit has a last line to append to. A line end opens the
    // next line at once, so a report that finishes with a line end leaves an empty string at the
    // back of the list, and the expected lists end with "" for it.
    std::vector<std::string> lines{""};

  protected:
    void Emit(std::string_view bytes) override { lines.back() += bytes; }
    void EmitLineEnd() override { lines.emplace_back(); }
};

Pipe PipeBetween(int16_t from, int16_t to, float calculated, float assumed) {
    Pipe pipe;
    pipe.fromNode = from;
    pipe.toNode = to;
    pipe.calculatedFlow = calculated;
    pipe.assumedFlow = assumed;
    return pipe;
}

TEST(NodeBalanceText, FlowsIntoTheNodeWithTheToNodeRuleWinningForALoopPipe) {
    Network net;
    net.nodeCount = 1;
    net.pipeCount = 2;
    net.pipes[1] = PipeBetween(1, 2, 2.5f, 3);     // leaves node 1
    net.pipes[2] = PipeBetween(1, 1, 1.25f, .5f);  // both ends at node 1: arrives
    // The given inflow stays the same in both total columns, while the pipes add up by column:
    // calculated -2.5 + 1.25 = -1.25, assumed -3 + 0.5 = -2.5.
    net.nodes[1].inflow = 1.25f;
    CapturedLines out;
    WriteNodeBalanceReport(NodeBalanceRows(net), out, FilePaging());
    const std::vector<std::string> expected = {
        "     NODE BALANCE FOR HARDY CROSS",
        "",
        " For Node Number   1:   Calculated      Assumed",
        "",
        " Pipe Number   1         -2.5000          -3.0000 ",
        " Pipe Number   2          1.2500           0.5000 ",
        "          --------------------------------------",
        "Calculated Total =       -1.2500          -2.5000 ",
        "     Given Total =        1.2500           1.2500 ",
        "",  // after the last line end
    };
    EXPECT_EQ(out.lines, expected);
}

TEST(NodeBalanceRows, ElevenPipesAtANodeIsCode9) {
    Network net;
    net.nodeCount = 2;
    net.pipeCount = 11;
    // Both nodes touch all eleven pipes, so the limit is passed whichever node is collected first.
    for (int p = 1; p <= 11; ++p)
        net.pipes[p] = PipeBetween(2, 1, 1, 1);
    try {
        NodeBalanceRows(net);
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeError& failure) {
        EXPECT_EQ(failure.code(), SubscriptOutOfRange);
    }
    // Ten pipes are the most a node may have: the same network with the last pipe out of the count
    // must go through.
    net.pipeCount = 10;
    EXPECT_EQ(NodeBalanceRows(net)[1].pipes.size(), 10u);
}

TEST(AssumptionsText, TheUnitLinePipeLinesAndLoopLinesInBothUnitSystems) {
    struct Case {
        UnitState units;
        const char* unitLine;
    };
    const Case cases[] = {
        {{"English", "Feet", "cfs", "in", 4.728f, 1e-5f}, "         Feet           in        cfs"},
        {{"Metric", "Mtrs", "cms", "cm", 4.728f, 1e-5f}, "         Mtrs           cm        cms"},
    };
    for (const Case& c : cases) {
        Network net;
        net.units = c.units;
        net.pipeCount = 1;
        net.pipes[1] = PipeBetween(1, 2, 0, 3);
        net.pipes[1].length = 1000;
        net.pipes[1].diameter = 12;
        net.pipes[1].hwC = 100;
        // The second loop gets no entries, so its line must stop right after the colon.
        net.loopCount = 2;
        net.loops[1].entryCount = 3;
        net.loops[1].entries[1] = 1;
        net.loops[1].entries[2] = 2;
        // A negative entry names pipe 3 passed against its direction, and the report must keep the
        // sign.
        net.loops[1].entries[3] = -3;
        CapturedLines out;
        WriteAssumptionsReport(net, out, FilePaging());
        const std::vector<std::string> expected = {
            "             INITIAL ASSUMPTIONS MADE IN ANALYSIS",
            "",
            "From To  Length     Diameter     Flow       C",
            c.unitLine,
            std::string(76, '-'),
            "  1   2   1000.00     12.0        3.0000     100.0",
            "",
            "             LOOP INFORMATION",
            "Pipes in Loop  1 :     1       2      -3  ",
            "Pipes in Loop  2 :",
            "",
        };
        EXPECT_EQ(out.lines, expected) << c.units.UnitSystem;
    }
}

// One two-pipe loop as a pass corrected it.
constexpr LoopEntryDetail kTwoEntries[] = {{1, 2.5f, 1.5f, 5.0, 3.25}, {-2, 4, -0.5f, 0.75, 1.5}};
constexpr IterationLoop kTwoPipeLoop{1, 0, 0, 5.75f, 8.7875f, 0.654};

// One pass of one two-pipe loop, then a gap, then the last pass.
IterationTable TwoPassTable() {
    IterationTable table;
    // The last two numbers fit the loops added below: this pass has one loop starting at index 0,
    // the next pass one starting at index 1. They must be kept in step with the AddLoop calls.
    table.passes.push_back({1, 1e-5f, 0.654, 0, 1});
    table.AddLoop(kTwoPipeLoop, kTwoEntries);
    table.passes.push_back({30, 1e-5f, 1.25e-6, 1, 1});
    IterationLoop last = kTwoPipeLoop;
    // The correction is negative while the pass holds 1.25e-6, because the pass line reports the
    // largest size without its sign.
    last.correction = -1.25e-6;
    table.AddLoop(last, kTwoEntries);
    // Passes 1 and 30 are in the table, so 30 - 2 = 28 are left out, which the report words as
    // passes 2 to 29.
    table.passesLeftOut = 28;
    table.balanced = true;
    return table;
}

TEST(IterationTableText, LoopsInTheHandLayoutAndTheLeftOutPassesCounted) {
    Network net;
    net.engineerName = "Ann";
    net.projectName = "Ring";
    CapturedLines out;
    WriteIterationTable(TwoPassTable(), net, out, FilePaging());
    const std::vector<std::string> expected = {
        "        Iteration Table for Network Ann  Project  Ring",
        "  Hardy Cross passes of the last solve; Q in cfs, h in Feet (the working units)",
        std::string(76, '_'),
        "      Pipe        K            Q            h            h/Q",
        " Pass    1   Loop   1",
        "         1   2.5000E+00   1.5000E+00   5.0000D+00   3.2500D+00",
        "        -2   4.0000E+00  -5.0000E-01   7.5000D-01   1.5000D+00",
        "    Sum h  5.7500E+00   1.85 Sum|h/Q|  8.7875E+00   dQ  6.5400D-01",
        " Pass    1 largest |dQ|  6.5400D-01   tolerance  1.0000E-05",
        "   (passes    2 to   29 are left out of the table:   28 passes)",
        " Pass   30   Loop   1",
        "         1   2.5000E+00   1.5000E+00   5.0000D+00   3.2500D+00",
        "        -2   4.0000E+00  -5.0000E-01   7.5000D-01   1.5000D+00",
        "    Sum h  5.7500E+00   1.85 Sum|h/Q|  8.7875E+00   dQ -1.2500D-06",
        " Pass   30 largest |dQ|  1.2500D-06   tolerance  1.0000E-05",
        "",
    };
    EXPECT_EQ(out.lines, expected);
}

TEST(IterationTableText, PrinterPagesRepeatTheHeaderAfterAFormFeed) {
    IterationTable table;
    table.passes.push_back({1, 1e-5f, 0.654, 0, 14});
    for (int i = 0; i < 14; ++i)  // 14 x 4 lines + 1
        table.AddLoop(kTwoPipeLoop, kTwoEntries);
    table.balanced = true;
    CapturedLines out;
    WriteIterationTable(table, Network{}, out, PrinterPaging());
    // Counts the lines that begin with the title; a search from the back limited to position 0 is
    // a test for a prefix.
    const auto headers = std::count_if(
        out.lines.begin(), out.lines.end(),
        [](const std::string& l) { return l.rfind("        Iteration Table", 0) == 0; });
    EXPECT_EQ(headers, 2);
    // The header takes 4 lines and a page holds 55 lines below it, so the form feed is at index
    // 59. The table has 57 such lines, which leaves 2 for the second page and its repeated header.
    EXPECT_EQ(out.lines[4 + 55], "\f");
}

// Two pipes of 12 in at 1 and 3 ft/s, two nodes at 10 and 50 ft.
Network TwoPipesTwoNodes() {
    Network net;
    net.units = UnitState{"English", "Feet", "cfs", "in", 4.728f, 1e-5f};
    net.pipeCount = 2;
    net.nodeCount = 2;
    for (int p = 1; p <= 2; ++p) {
        // A 12 in pipe has an area of pi/4 = 0.785398 square feet, so that flow in cfs gives 1
        // ft/s and three times as much, 2.356194, gives 3 ft/s.
        net.pipes[p] = PipeBetween(1, 2, static_cast<float>(p == 1 ? 0.785398 : 2.356194), 1);
        net.pipes[p].diameter = 12;
    }
    net.nodes[1].pressureHead = 10;
    net.nodes[2].pressureHead = 50;
    return net;
}

std::vector<std::string> ReportOf(const Network& net, bool flow) {
    CapturedLines out;
    if (flow)
        WriteFlowDataReport(net, out, FilePaging());
    else
        WriteNodeDataReport(net, out, FilePaging());
    return out.lines;
}

TEST(LimitMarks, LinesOutsideTheLimitsEndWithTheirMarkAndNoOtherLineChanges) {
    const Network plain = TwoPipesTwoNodes();
    Network limited = plain;
    // Lowest head, highest head and highest velocity, chosen to be broken by node 1 (10 is under
    // 20), node 2 (50 is over 40) and pipe 2 (3 is over 2), while pipe 1 at 1 ft/s keeps its
    // limit.
    limited.limits = {20.0f, 40.0f, 2.0f};
    const std::vector<std::string> flowBefore = ReportOf(plain, true);
    const std::vector<std::string> flowAfter = ReportOf(limited, true);
    const std::vector<std::string> nodeBefore = ReportOf(plain, false);
    const std::vector<std::string> nodeAfter = ReportOf(limited, false);
    // The loops below index both lists by the same number, so a differing length has to end the
    // test here.
    ASSERT_EQ(flowAfter.size(), flowBefore.size());
    ASSERT_EQ(nodeAfter.size(), nodeBefore.size());
    // 4 header lines, then one line a pipe; 5 header lines, then one a node.
    for (std::size_t i = 0; i < flowBefore.size(); ++i) {
        // Index 5 is pipe 2: the header fills 0 to 3 and pipe 1 is at 4.
        EXPECT_EQ(flowAfter[i], flowBefore[i] + (i == 5 ? "  !FAST" : "")) << i;
    }
    for (std::size_t i = 0; i < nodeBefore.size(); ++i) {
        // The node report has one more header line, so index 5 is node 1 here and index 6 is node
        // 2.
        const char* mark = i == 5 ? "  !LOW" : i == 6 ? "  !HIGH" : "";
        EXPECT_EQ(nodeAfter[i], nodeBefore[i] + mark) << i;
    }
    Network kept = plain;  // limits that every line keeps mark nothing
    kept.limits = {5.0f, 60.0f, 4.0f};
    EXPECT_EQ(ReportOf(kept, true), flowBefore);
    EXPECT_EQ(ReportOf(kept, false), nodeBefore);
}
}  // namespace
}  // namespace pna
