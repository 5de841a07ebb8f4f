/*
 * Checks the three design tables as plain data, without a screen: build turns a network into two
 * heading lines and rows of a text label plus three editable values, and writeBack stores those
 * values in the network again. Labels have fixed columns, so the expected texts are put together
 * piece by piece, one piece per column. Rows count from 0 while pipes and nodes count from 1, so
 * row 0 belongs to item 1. Building a pipe table needs a nonzero length in every pipe counted.
 */
#include "calculate/design_tables.hpp"

#include <gtest/gtest.h>

#include "model/units.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

// The name alone is not enough: ApplyUnitSystem has to follow it, since the headings take their
// unit labels from what it sets.
Network English() {
    Network net;
    net.units.UnitSystem = "English";
    ApplyUnitSystem(net);
    return net;
}

std::string Blanks(int count) {
    return std::string(count, ' ');
}

TEST(DesignTables, PipeRowsCutAndPadTheirNumbers) {
    // Number texts follow the BASIC style: a positive number has a blank in place of its sign, and
    // a fraction has no zero before the point, so -0.5 reads "-.5".
    Network net = English();
    net.pipeCount = 2;
    net.pipes[1] = {.fromNode = 1,
                    .toNode = 12345,
                    .length = 1000,
                    .diameter = 12,
                    .hwC = 95,
                    .calculatedFlow = -0.5f,
                    .headLoss = 12.5f};
    net.pipes[2] = {.fromNode = -1234,
                    .toNode = 3,
                    .length = 3,
                    .diameter = 6,
                    .hwC = 100,
                    .calculatedFlow = 6.866103f,
                    .headLoss = 1};
    const DesignTable table = PipeDesignTable.build(net);
    ASSERT_EQ(table.rows.size(), 2u);
    // A to node too wide for its column shows as "*": its head would be another node.
    EXPECT_EQ(table.rows[0].label, "  1  " + std::string(" 1  ") + "****" + "-.5   " + "  " +
                                       " 12.5        " + "  " + " 1.25        ");
    // The from node is padded, never cut; a flow too long for its column is
    // rounded to fit, its sign's blank given up before a digit.
    EXPECT_EQ(table.rows[1].label, "  2  " + std::string("-1234") + " 3  " + "6.8661" + "  " +
                                       " 1           " + "  " + " 33.33333    ");
    // The values stand in the order of the headings: length, diameter, H-W coefficient.
    EXPECT_EQ(table.rows[0].values, (std::array<float, 3>{1000, 12, 95}));
    EXPECT_EQ(table.header1,
              "Pipe  Node     Flow    Head Loss     Hydraulic      Length  Diameter  H-W  ");
    EXPECT_EQ(table.header2,
              " #  From To   (cfs)     (Feet)        Slope %       (Feet)    (in)    C");
}

TEST(DesignTables, APipeOfLengthZeroIsADivisionByZero) {
    Network net = English();
    net.pipeCount = 2;
    // Only pipe 1 gets a length. Pipe 2 is counted but keeps its default, so one usable row does
    // not save the table.
    net.pipes[1].length = 100;
    EXPECT_EQ(CodeOf([&] { PipeDesignTable.build(net); }), DivisionByZero);
}

// An inflow too long for its column shows as a shorter text of the same value:
// its first nine characters would read as another number.
TEST(DesignTables, NodeLocationRowsShowAnInflowTooLongRoundedToFit) {
    Network net = English();
    net.nodeCount = 2;
    net.nodes[1] = {.elevation = 10, .inflow = 12345678, .x = 100, .y = 200, .totalHead = 100.5f};
    net.nodes[2] = {.inflow = -2.5f, .totalHead = -1.234567E-05f};
    const DesignTable table = NodeLocationTable.build(net);
    EXPECT_EQ(table.rows[0].label,
              "  1  " + Blanks(11) + " 12345680" + Blanks(11) + " 100.5       ");
    // The grade fills its 13 characters exactly, sign and exponent included, so it is shown
    // without rounding.
    EXPECT_EQ(table.rows[1].label,
              "  2  " + Blanks(11) + "-2.5     " + Blanks(11) + "-1.234567E-05");
    EXPECT_EQ(table.rows[0].values, (std::array<float, 3>{10, 100, 200}));
    EXPECT_EQ(table.header1,
              "Node           Flow             Hydraulic        Elevation   X      Y ");
    EXPECT_EQ(table.header2,
              " #            (cfs)            Grade (ft)         (Feet)  (Feet)  (Feet)");
}

TEST(DesignTables, NodeFlowRowsListTheNodesPipesInOrder) {
    Network net = English();
    net.nodeCount = 3;
    net.pipeCount = 3;
    net.pipes[1] = {.fromNode = 1, .toNode = 2};
    net.pipes[2] = {.fromNode = 2, .toNode = 3};
    net.pipes[3] = {.fromNode = 3, .toNode = 1};
    net.nodes[1] = {.elevation = 5, .inflow = 2, .totalHead = 150};
    net.nodes[3].pressureIncrease = 7;
    const DesignTable table = NodeFlowTable.build(net);
    // Node 1 is the start of pipe 1 and the end of pipe 3, and both are listed: direction does not
    // matter, and the order is that of the pipe numbers. Two pipes take 5 characters each and 17
    // blanks follow, so the length is 8 + 10 + 17 + 13 = 48.
    EXPECT_EQ(table.rows[0].label,
              "  1  " + std::string("   ") + "  1  " + "  3  " + Blanks(17) + " 150         ");
    EXPECT_EQ(table.rows[0].label.size(), 48u);
    EXPECT_EQ(table.rows[2].values, (std::array<float, 3>{0, 0, 7}));
    EXPECT_EQ(table.header1,
              "Node    Connected Pipes       Hydraulic          Elevation  Flow  P Increase ");
    EXPECT_EQ(table.header2,
              " #                             Grade (ft)         (Feet)   (cfs)   (Feet)");
}

// A hub of more than twenty pipes is a well-formed network: its row lists them all.
TEST(DesignTables, ANodeOfTwentyOnePipesListsThemAll) {
    Network net = English();
    net.nodeCount = 22;
    net.pipeCount = 21;
    // Pipe p joins node 1 to node p + 1, so 21 pipes need 22 nodes. The cast is required because
    // braces do not allow an int variable to be narrowed to int16_t.
    for (int p = 1; p <= 21; ++p)
        net.pipes[p] = {.fromNode = 1, .toNode = static_cast<int16_t>(p + 1)};
    const DesignTable table = NodeFlowTable.build(net);
    EXPECT_EQ(table.rows[0].label.substr(0, 8), "  1     ");
    // With this many pipes no blanks are left between list and grade: 8 + 105 + 13 = 126
    // characters. Code that reads the grade must therefore count from the end of the label.
    EXPECT_EQ(table.rows[0].label.size(), 8u + 21 * 5 + 13);
    EXPECT_EQ(table.rows[0].label.substr(8, 15), "  1    2    3  ");
    // The last pipe starts after twenty entries of 5 characters, at 8 + 100 = 108.
    EXPECT_EQ(table.rows[0].label.substr(8 + 20 * 5, 5), "  21 ");
}

TEST(DesignTables, MetricHeadersCarryTheMetricLabels) {
    Network net;
    net.units.UnitSystem = "Metric";
    ApplyUnitSystem(net);
    // The network has no pipes or nodes, so the headings must not depend on there being rows.
    EXPECT_EQ(PipeDesignTable.build(net).header2,
              " #  From To   (cms)     (Mtrs)        Slope %       (Mtrs)    (cm)    C");
    // "(m)" is one character shorter than "(ft)" and gets one more blank after it, which keeps the
    // columns to its right in place.
    EXPECT_EQ(NodeLocationTable.build(net).header2,
              " #            (cms)            Grade (m)          (Mtrs)  (Mtrs)  (Mtrs)");
    EXPECT_EQ(NodeFlowTable.build(net).header2,
              " #                             Grade (m)          (Mtrs)   (cms)   (Mtrs)");
}

TEST(DesignTables, WriteBackStoresTheThreeValuesOfEveryRow) {
    Network net = English();
    net.pipeCount = 2;
    net.nodeCount = 2;
    // Both pipes need a length before build, or the slope would be a division by zero.
    net.pipes[1].length = net.pipes[2].length = 1;
    DesignTable pipes = PipeDesignTable.build(net);
    pipes.rows[1].values = {500, 8, 120};
    PipeDesignTable.writeBack(net, pipes);
    EXPECT_EQ(net.pipes[2].length, 500);
    EXPECT_EQ(net.pipes[2].diameter, 8);
    EXPECT_EQ(net.pipes[2].hwC, 120);

    // Each table gives the same three slots its own meaning: here elevation, x and y, in the flow
    // table below elevation, inflow and pressure increase. Rows must go back through the table
    // that built them.
    DesignTable locations = NodeLocationTable.build(net);
    locations.rows[0].values = {1, 2, 3};
    NodeLocationTable.writeBack(net, locations);
    EXPECT_EQ(net.nodes[1].elevation, 1);
    EXPECT_EQ(net.nodes[1].x, 2);
    EXPECT_EQ(net.nodes[1].y, 3);

    DesignTable flows = NodeFlowTable.build(net);
    flows.rows[1].values = {4, -5, 6};
    NodeFlowTable.writeBack(net, flows);
    EXPECT_EQ(net.nodes[2].elevation, 4);
    EXPECT_EQ(net.nodes[2].inflow, -5);
    EXPECT_EQ(net.nodes[2].pressureIncrease, 6);
    EXPECT_EQ(net.nodes[1].x, 2);  // the flow table leaves the coordinates
}

}  // namespace
}  // namespace pna
