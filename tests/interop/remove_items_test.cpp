/*
 * Checks taking a pipe or node out of a network: the items behind it move down a slot, and pipe
 * ends, ids, loops and assumed flows must follow. Most tests start from TwoSquares, call
 * RemovePipe or RemoveNode and compare the tables slot by slot. The result then goes straight to
 * CheckInputConsistency, so the removal itself has to leave loops and flows that agree. Refused
 * removals are compared with a copy taken beforehand, and the last test solves a shortened example
 * against the same edit made by hand.
 */
#include "interop/remove_items.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "hydraulics/consistency_check.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/scripted_analysis.hpp"
#include "hydraulics/small_networks.hpp"
#include "interop/import_refusal.hpp"
#include "interop/interop_files.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

using testing::AddPipe;
using testing::EnglishNetwork;
using testing::ScriptedAnalysis;

// Two squares side by side, 1-2-3-4 and 2-5-6-3, sharing pipe 2 (2-3), each
// node and pipe named by a letter of its own; node 1 supplies 10, node 6 draws it.
Network TwoSquares() {
    Network net = EnglishNetwork(6);
    AddPipe(net, 1, 2);
    AddPipe(net, 2, 3);
    AddPipe(net, 4, 3);
    AddPipe(net, 1, 4);
    AddPipe(net, 2, 5);
    AddPipe(net, 5, 6);
    AddPipe(net, 3, 6);
    // Row 0 is a filler, as nodes count from 1.
    const float place[][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {2, 1}, {2, 0}};
    for (int n = 1; n <= net.nodeCount; ++n) {
        net.nodes[n].x = place[n][0];
        net.nodes[n].y = place[n][1];
        net.ids.nodes[n] = std::string(1, static_cast<char>('a' + n - 1));
    }
    // Pipes 1 to 7 become P to V and nodes 1 to 6 a to f, so an id that fails to move along with
    // its item shows up in the comparison.
    for (int p = 1; p <= net.pipeCount; ++p)
        net.ids.pipes[p] = std::string(1, static_cast<char>('P' + p - 1));
    net.nodes[1].inflow = 10;
    net.nodes[6].inflow = -10;
    return net;
}

// Takes the network by value, so that nothing the check changes reaches the caller's copy.
void ExpectReadyForHardyCross(Network net) {
    ScriptedAnalysis check;
    EXPECT_EQ(CheckInputConsistency(net, check, check), CheckResult::Passed);
    EXPECT_EQ(check.findings.size(), 0u);
}

TEST(RemoveItems, APipeGoesAndThePipesAfterItMoveDownWithTheirIds) {
    Network net = TwoSquares();
    // Pipe 2 is the side the squares share. Without it they merge into one ring, 6 pipes - 6 nodes
    // + 1 = 1 loop.
    RemovePipe(net, 2);
    ASSERT_EQ(net.pipeCount, 6);
    EXPECT_EQ(net.loopCount, 1);
    const int ends[][2] = {{0, 0}, {1, 2}, {4, 3}, {1, 4}, {2, 5}, {5, 6}, {3, 6}};
    const char* ids[] = {"", "P", "R", "S", "T", "U", "V"};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(net.pipes[p].fromNode, ends[p][0]) << p;
        EXPECT_EQ(net.pipes[p].toNode, ends[p][1]) << p;
        EXPECT_EQ(net.ids.pipes[p], ids[p]) << p;
    }
    // The slot vacated at the end must be reset, or stale data would lie just beyond the count.
    EXPECT_EQ(net.pipes[7], Pipe{});
    EXPECT_EQ(net.ids.pipes[7], "");
    ExpectReadyForHardyCross(net);
}

TEST(RemoveItems, ANodeGoesWithItsPipesAndThePipesEndsFollowTheRenumbering) {
    Network net = TwoSquares();
    // Kept from before the removal, since node 5 is expected to turn up unchanged in slot 4.
    const Node five = net.nodes[5];
    EXPECT_EQ(PipesJoinedTo(net, 4), (std::vector<int>{3, 4}));
    RemoveNode(net, 4);
    ASSERT_EQ(net.nodeCount, 5);
    ASSERT_EQ(net.pipeCount, 5);
    EXPECT_EQ(net.loopCount, 1);
    EXPECT_EQ(net.nodes[4], five);
    EXPECT_EQ(net.nodes[6], Node{});
    const char* nodeIds[] = {"", "a", "b", "c", "e", "f"};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(net.ids.nodes[n], nodeIds[n]) << n;
    EXPECT_EQ(net.ids.nodes[6], "");
    // Both numberings shift at once: old pipe 5 from 2 to 5 becomes pipe 3 from 2 to 4, because
    // pipes 3 and 4 went and node 5 is now node 4.
    const int ends[][2] = {{0, 0}, {1, 2}, {2, 3}, {2, 4}, {4, 5}, {3, 5}};
    const char* pipeIds[] = {"", "P", "Q", "T", "U", "V"};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(net.pipes[p].fromNode, ends[p][0]) << p;
        EXPECT_EQ(net.pipes[p].toNode, ends[p][1]) << p;
        EXPECT_EQ(net.ids.pipes[p], pipeIds[p]) << p;
    }
    ExpectReadyForHardyCross(net);
}

// Each refusal leaves the network exactly as it was.
TEST(RemoveItems, TheReferenceNodeAndAPlanLeftWithoutLoopsAreRefused) {
    struct Case {
        const char* what;
        void (*prepare)(Network&);
        void (*remove)(Network&);
    };
    const auto nothing = [](Network&) {};
    // Leaves the single ring of six pipes, so that taking out one more gives 5 pipes on 6 nodes, a
    // tree. Removing node 2 from the full network does the same, as pipes 1, 2 and 5 go with it
    // and 4 pipes remain on 5 nodes.
    const auto sharedPipe = [](Network& net) { RemovePipe(net, 2); };
    const Case cases[] = {
        {"node 1", nothing, [](Network& net) { RemoveNode(net, 1); }},
        {"a pipe of the last loop", sharedPipe, [](Network& net) { RemovePipe(net, 1); }},
        {"node 2, the plan left a tree", nothing, [](Network& net) { RemoveNode(net, 2); }},
    };
    for (const Case& c : cases) {
        Network net = TwoSquares();
        c.prepare(net);
        // Copied after the preparation, so that only the refused removal is judged.
        const Network before = net;
        EXPECT_THROW(c.remove(net), ImportRefusal) << c.what;
        EXPECT_EQ(net, before) << c.what;
    }
    Network net = TwoSquares();
    // A number that names no item, past the 7 pipes or below node 1, is a RunTimeError and not a
    // refusal.
    EXPECT_THROW(RemovePipe(net, 8), RunTimeError);
    EXPECT_THROW(RemoveNode(net, 0), RunTimeError);
}

// The two-loop example without its shared pipe solves as the same network
// entered by hand: the pipes renumbered, one loop round both, and the shared
// pipe's assumed flow taken round loop 1 so that the nodes still balance.
TEST(RemoveItems, TheTwoLoopExampleWithoutAPipeSolvesAsTheNetworkEnteredWithoutIt) {
    const Network entered = testing::ReadDesign(testing::DataPath("examples/jeppson_2loop.pna"));
    ASSERT_EQ(entered.loopCount, 2);
    // The edit by hand below relies on these entries and signs, so a changed example stops the
    // test here.
    ASSERT_EQ(entered.loops[1].entries[2], 2);  // loops 1, 2, -3, -4 and 5, 6, -7, -2
    ASSERT_EQ(entered.loops[2].entries[4], -2);

    Network byHand = entered;
    const float shared = entered.pipes[2].assumedFlow;
    // Subtracts the shared flow in the loop's direction. Pipe 2 drops to 0 and pipe 1 loses the
    // same amount, while pipes 3 and 4, entered as negative, gain it. Each node on the loop
    // changes equally in and out, so it stays balanced.
    for (int e = 1; e <= entered.loops[1].entryCount; ++e) {
        const float entry = entered.loops[1].entries[e];
        byHand.pipes[LoopEntryPipe(entry)].assumedFlow -= std::copysign(shared, entry);
    }
    // Must follow the flow shift above, which still goes by the old pipe numbers.
    for (int p = 2; p < entered.pipeCount; ++p)
        byHand.pipes[p] = byHand.pipes[p + 1];
    byHand.pipes[entered.pipeCount] = Pipe{};
    byHand.pipeCount = static_cast<int16_t>(entered.pipeCount - 1);
    byHand.loopCount = 1;
    byHand.loops[2] = Loop{};
    byHand.loops[1] = Loop{};
    // The outer ring in old numbers is 1, 5, 6, -7, -3, -4; pipes above 2 then drop by one. The
    // count starts at 0 after the reset, so the first entry lands in slot 1.
    for (const float entry : {1.0f, 4.0f, 5.0f, -6.0f, -2.0f, -3.0f})
        byHand.loops[1].entries[++byHand.loops[1].entryCount] = entry;
    ExpectReadyForHardyCross(byHand);

    Network removed = entered;
    RemovePipe(removed, 2);
    ExpectReadyForHardyCross(removed);
    ScriptedAnalysis handRun;
    ScriptedAnalysis removedRun;
    ASSERT_TRUE(HardyCross(byHand, handRun, handRun).Converged());
    ASSERT_TRUE(HardyCross(removed, removedRun, removedRun).Converged());
    ASSERT_EQ(removed.pipeCount, byHand.pipeCount);
    float largest = 0;
    for (int p = 1; p <= byHand.pipeCount; ++p)
        largest = std::max(largest, std::fabs(byHand.pipes[p].calculatedFlow));
    for (int p = 1; p <= byHand.pipeCount; ++p) {
        EXPECT_NEAR(removed.pipes[p].calculatedFlow, byHand.pipes[p].calculatedFlow, 1e-3 * largest)
            << p;
        // The fixed 1e-3 keeps the tolerance workable where the head loss is near 0; a loss of 10
        // may differ by 0.011.
        EXPECT_NEAR(removed.pipes[p].headLoss, byHand.pipes[p].headLoss,
                    1e-3 * std::fabs(byHand.pipes[p].headLoss) + 1e-3)
            << p;
    }
}

}  // namespace
}  // namespace pna
