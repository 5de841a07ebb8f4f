/*
 * Swaps two node numbers in a four-node network and checks that node data, IDs and pipe ends move
 * together while pressure heads stay put.
 */
#include "hydraulics/node_swap.hpp"

#include <gtest/gtest.h>

#include "hydraulics/small_networks.hpp"

namespace pna {
namespace {

using testing::AddPipe;
using testing::EnglishNetwork;

TEST(NodeSwap, NodesTradeTheirDataAndPipesTheirEnds) {
    Network net = EnglishNetwork(4);
    AddPipe(net, 1, 2);
    AddPipe(net, 4, 1);
    AddPipe(net, 2, 3);
    net.nodes[4] = Node{.elevation = 4, .inflow = 8, .x = 40, .y = 44, .pressureHead = 7};
    net.nodes[1].pressureHead = 100;
    net.ids.nodes[4] = "R1";
    SwapNodeNumbers(net, 1, 4);
    EXPECT_EQ(net.ids.nodes[1], "R1");  // an ID names the node, not its number
    EXPECT_EQ(net.ids.nodes[4], "");
    // Pipe 2 joins the two swapped nodes, so both its ends change. Replacing 1 by 4 and then 4 by
    // 1 would leave both ends at 1.
    EXPECT_EQ(net.pipes[2].fromNode, 1);
    EXPECT_EQ(net.pipes[2].toNode, 4);
    EXPECT_EQ(net.pipes[1].fromNode, 4);
    EXPECT_EQ(net.pipes[3].fromNode, 2);
    EXPECT_EQ(net.nodes[1].elevation, 4);
    EXPECT_EQ(net.nodes[1].inflow, 8);
    EXPECT_EQ(net.nodes[1].x, 40);
    EXPECT_EQ(net.nodes[1].y, 44);
    EXPECT_EQ(net.nodes[1].pressureHead, 100);  // heads stay with the numbers
    EXPECT_EQ(net.nodes[4].pressureHead, 7);
    EXPECT_EQ(net.nodes[4].inflow, 0);
}

}  // namespace
}  // namespace pna
