#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/assumptions_text.hpp"
#include "reports/line_writer.hpp"
#include "reports/node_balance_text.hpp"

namespace pna {
namespace {

// The lines a report wrote, without their CR LF ends.
class CapturedLines : public LineWriter {
  public:
    CapturedLines() : LineWriter(false) {}
    void Close() override {}
    void Abandon() noexcept override {}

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
    for (int p = 1; p <= 11; ++p)
        net.pipes[p] = PipeBetween(2, 1, 1, 1);
    try {
        NodeBalanceRows(net);
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeError& failure) {
        EXPECT_EQ(failure.code(), SubscriptOutOfRange);
    }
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
        net.loopCount = 2;
        net.loops[1].entryCount = 3;
        net.loops[1].entries[1] = 1;
        net.loops[1].entries[2] = 2;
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

}  // namespace
}  // namespace pna
