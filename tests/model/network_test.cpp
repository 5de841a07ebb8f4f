/*
 * Checks the network's fixed tables and the functions that read or clear them. The tables count
 * from 1 up to and including their capacity, and an index outside raises SubscriptOutOfRange
 * instead of touching other memory. LoopEntryPipe turns a signed float loop entry into a pipe
 * number, PipesAtNode fills a caller's table and returns how many it found, and ClearNetworkData
 * empties the data but keeps what describes the network as a whole.
 */
#include "model/network.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/checked_math.hpp"
#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

TEST(Network, HoldsEveryTableAtItsCapacityAndRefusesTheSlotBeyond) {
    Network net;
    net.pipes[MaxPipes].length = 1;
    net.nodes[MaxNodes].x = 2;
    net.loops[MaxLoops].entries[MaxPipesPerLoop] = -3;
    EXPECT_EQ(net.pipes[MaxPipes].length, 1);
    EXPECT_EQ(net.loops[MaxLoops].entries[MaxPipesPerLoop], -3);
    // Both ends are guarded: one past the capacity and, for nodes, a negative index.
    EXPECT_EQ(CodeOf([&] { net.pipes[MaxPipes + 1].length = 1; }), SubscriptOutOfRange);
    EXPECT_EQ(CodeOf([&] { (void)net.nodes[-1]; }), SubscriptOutOfRange);
    EXPECT_EQ(CodeOf([&] { (void)net.loops[MaxLoops + 1]; }), SubscriptOutOfRange);
    EXPECT_EQ(CodeOf([&] { (void)net.loops[1].entries[MaxPipesPerLoop + 1]; }),
              SubscriptOutOfRange);
}

TEST(Network, LoopEntryNamesThePipeNearestItsMagnitude) {
    struct Case {
        float entry;
        int pipe;
    };
    // The sign gives only the direction and is dropped. Halves go to the even number, so 2.5 names
    // 2 and 3.5 names 4, and a magnitude too large for an int is capped at 1000000000.
    for (const Case c : {Case{2.4f, 2}, Case{-0.3f, 0}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-7, 7},
                         Case{0.5f, 0}, Case{1e30f, 1000000000}}) {
        EXPECT_EQ(LoopEntryPipe(c.entry), c.pipe) << c.entry;
    }
}

TEST(Network, LoopEntryRoundsAsRoundHalfEvenDoes) {
    // Every 61st float from 0 to 2^32, halves included, and the far ends.
    const auto expected = [](float entry) {
        const double pipe = RoundHalfEven(std::fabs(double{entry}));
        // NaN needs its own test, as it compares false with 1e9 and would otherwise reach the cast
        // to int, which is undefined for it.
        return pipe > 1e9 || std::isnan(pipe) ? 1000000000 : static_cast<int>(pipe);
    };
    // Counting up the bit patterns of non-negative floats visits them in ascending order. The odd
    // step lets the low bits run through all their patterns, where an even one would skip half of
    // them.
    for (uint32_t bits = 0; bits <= 0x4f800000u; bits += 61) {
        const float entry = std::bit_cast<float>(bits);
        ASSERT_EQ(LoopEntryPipe(entry), expected(entry)) << std::hexfloat << entry;
        ASSERT_EQ(LoopEntryPipe(-entry), expected(entry)) << std::hexfloat << entry;
    }
    // 8388607.5 is the largest float that still has a fraction; it rounds to 8388608, the even
    // neighbour.
    for (const float entry : {0.5f, 1.5f, 2.5f, 8388607.5f, 1e20f, INFINITY, NAN})
        EXPECT_EQ(LoopEntryPipe(entry), expected(entry)) << entry;
}

TEST(Network, PipesAtNodeListsEachPipeOnceInPipeOrder) {
    Network net;
    net.pipeCount = 4;
    net.pipes[1] = {.fromNode = 1, .toNode = 2};
    // Both ends meet node 3, yet the pipe may be listed only once, so the count below is 3 and not
    // 4.
    net.pipes[2] = {.fromNode = 3, .toNode = 3};
    net.pipes[3] = {.fromNode = 2, .toNode = 3};
    net.pipes[4] = {.fromNode = 3, .toNode = 1};
    CheckedTable<int, 10> list;
    EXPECT_EQ(PipesAtNode(net, 3, list), 3);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(list[2], 3);
    EXPECT_EQ(list[3], 4);
    EXPECT_EQ(PipesAtNode(net, 9, list), 0);

    CheckedTable<int, 2> small;
    // Node 3 has three pipes and the table two slots, so the third write must hit the bounds check
    // rather than cut the list short.
    EXPECT_EQ(CodeOf([&] { PipesAtNode(net, 3, small); }), SubscriptOutOfRange);
}

TEST(Network, ClearKeepsCountsNamesCoordinatesAndUnits) {
    Network net;
    net.engineerName = "ENG      ";
    net.pipeCount = 2;
    net.nodeCount = 2;
    net.loopCount = 1;
    // Each field gets a value other than 0, so that one the clearing forgets shows up.
    net.pipes[2] = {.fromNode = 1,
                    .toNode = 2,
                    .length = 5,
                    .diameter = 6,
                    .hwC = 100,
                    .assumedFlow = 1,
                    .calculatedFlow = 2,
                    .headLoss = 3};
    net.nodes[2] = {.elevation = 1,
                    .inflow = 2,
                    .x = 3,
                    .y = 4,
                    .pressureHead = 5,
                    .pressureIncrease = 6,
                    .totalHead = 7};
    // The last loop lies far beyond the loopCount of 1: clearing has to cover the whole table, not
    // only the loops in use.
    net.loops[MaxLoops].entryCount = 3;
    net.loops[MaxLoops].entries[MaxPipesPerLoop] = 4;
    net.units.UnitSystem = "Metric";
    net.ids.pipes[2] = "P2";
    net.ids.nodes[2] = "J2";
    net.pipeLengths = PipeLengths::AsEntered;

    ClearNetworkData(net);

    const Pipe& pipe = net.pipes[2];
    EXPECT_EQ(pipe.fromNode + pipe.toNode, 0);
    // One sum is enough because the values set above are all positive and leftovers cannot cancel
    // out.
    EXPECT_EQ(pipe.length + pipe.diameter + pipe.hwC + pipe.assumedFlow + pipe.calculatedFlow +
                  pipe.headLoss,
              0);
    const Node& node = net.nodes[2];
    EXPECT_EQ(
        node.elevation + node.inflow + node.pressureHead + node.pressureIncrease + node.totalHead,
        0);
    EXPECT_EQ(node.x, 3);
    EXPECT_EQ(node.y, 4);
    EXPECT_EQ(net.loops[MaxLoops].entryCount, 0);
    EXPECT_EQ(net.loops[MaxLoops].entries[MaxPipesPerLoop], 0);
    EXPECT_EQ(net.pipeCount, 2);
    EXPECT_EQ(net.loopCount, 1);
    EXPECT_EQ(net.engineerName, "ENG      ");
    EXPECT_EQ(net.units.UnitSystem, "Metric");
    // The items an import named are gone, and a design entered anew follows the plan.
    EXPECT_EQ(net.ids, ItemIds{});
    EXPECT_EQ(net.pipeLengths, PipeLengths::FromPlan);
}

}  // namespace
}  // namespace pna
