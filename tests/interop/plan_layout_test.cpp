/*
 * Checks the drawing given to a plan without coordinates, and when no drawing may be made. The
 * small geometry helpers build on each other: Side and Within decide in PipesCross whether two
 * straight pipes meet, and the Hanoi test asks that of every pair of pipes. The second test calls
 * FindLoopsFromPlan directly and compares the network before and after.
 */
#include "interop/plan_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "designfile/whole_file.hpp"
#include "hydraulics/small_networks.hpp"
#include "interop/inp_import.hpp"
#include "interop/inp_reader.hpp"
#include "interop/interop_files.hpp"
#include "interop/plan_loops.hpp"

namespace pna {
namespace {

using testing::AddPipe;
using testing::EnglishNetwork;

struct Point {
    double x, y;
};

Point At(const Network& net, int node) {
    return {net.nodes[node].x, net.nodes[node].y};
}

// Which side of the line o-a the point b lies: +1, -1, or 0 on it.
int Side(Point o, Point a, Point b) {
    // The cross product of o-a and o-b: with o (0,0), a (1,0) and b (0,1) it is 1, so b lies on
    // the +1 side. Zero is compared without a tolerance.
    const double cross = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    return (cross > 0) - (cross < 0);
}

// Tests only the box spanned by a and b, edges included. It means "on the segment" just when p is
// known to lie on the line, so callers check Side for 0 first.
bool Within(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Whether pipes p and q, drawn straight, share a point other than a shared end.
bool PipesCross(const Network& net, int p, int q) {
    const Pipe& a = net.pipes[p];
    const Pipe& b = net.pipes[q];
    const Point a1 = At(net, a.fromNode), a2 = At(net, a.toNode);
    const Point b1 = At(net, b.fromNode), b2 = At(net, b.toNode);
    // The first shared end decides. Two pipes joining the same two nodes count as crossing, since
    // their far ends coincide.
    for (const int shared : {a.fromNode, a.toNode}) {
        if (shared != b.fromNode && shared != b.toNode) continue;
        // From one end, straight lines meet again only when one runs along the other.
        const Point end = At(net, shared);
        const Point aFar = At(net, a.fromNode == shared ? a.toNode : a.fromNode);
        const Point bFar = At(net, b.fromNode == shared ? b.toNode : b.fromNode);
        // From (0,0), far ends (2,0) and (1,0) overlap, while (2,0) and (-1,0) lie on one line but
        // run apart.
        return Side(end, aFar, bFar) == 0 && (Within(end, aFar, bFar) || Within(end, bFar, aFar));
    }
    const int s1 = Side(b1, b2, a1), s2 = Side(b1, b2, a2);
    const int s3 = Side(a1, a2, b1), s4 = Side(a1, a2, b2);
    // Each pipe's ends must lie on opposite sides of the other's line; one condition alone also
    // holds for pipes that stop short of each other.
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    // What remains is touching: an end of one pipe lying on the other.
    return (s1 == 0 && Within(b1, b2, a1)) || (s2 == 0 && Within(b1, b2, a2)) ||
           (s3 == 0 && Within(a1, a2, b1)) || (s4 == 0 && Within(a1, a2, b2));
}

TEST(PlanLayout, HanoiWithoutCoordinatesIsDrawnWithoutCrossingsAndKeepsItsLengths) {
    const std::string path = testing::DataPath("networks/hanoi.inp");
    const InpModel model = ReadInpModel(ReadWholeFile(path), path);
    const Network net = ImportInpFile(path).net;
    // Guards the index p - 1 into the model below, which relies on both holding the pipes in file
    // order.
    ASSERT_EQ(net.pipeCount, static_cast<int>(model.pipes.size()));
    std::vector<std::pair<float, float>> places;
    for (int n = 1; n <= net.nodeCount; ++n)
        places.emplace_back(net.nodes[n].x, net.nodes[n].y);
    // Sorting brings equal places side by side, where adjacent_find sees two nodes drawn on one
    // spot.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
    EXPECT_NE(places.front(), std::make_pair(0.0f, 0.0f));
    for (int p = 1; p <= net.pipeCount; ++p) {
        EXPECT_EQ(net.pipes[p].length, static_cast<float>(model.pipes[p - 1].length)) << p;
        for (int q = p + 1; q <= net.pipeCount; ++q)
            EXPECT_FALSE(PipesCross(net, p, q)) << "pipes " << p << " and " << q;
    }
}

// Only a plan without coordinates whose lengths are as entered gets a drawing.
TEST(PlanLayout, CoordinatesGivenOrLengthsFromThePlanAreLeftAlone) {
    Network square = EnglishNetwork(4);
    AddPipe(square, 1, 2);
    AddPipe(square, 2, 3);
    AddPipe(square, 4, 3);
    AddPipe(square, 1, 4);
    struct Case {
        const char* what;
        PipeLengths lengths;
        float x4;  // node 4's x; every other coordinate 0
        bool drawn;
    };
    const Case cases[] = {
        {"from the plan, no coordinates", PipeLengths::FromPlan, 0, false},
        {"as entered, one coordinate", PipeLengths::AsEntered, 5, false},
        {"as entered, no coordinates", PipeLengths::AsEntered, 0, true},
    };
    for (const Case& c : cases) {
        Network net = square;
        net.pipeLengths = c.lengths;
        net.nodes[4].x = c.x4;
        // Taken after the case's settings, so each difference found below comes from
        // FindLoopsFromPlan.
        Network before = net;
        FindLoopsFromPlan(net);
        EXPECT_EQ(net.loopCount, 1) << c.what;
        for (int n = 1; n <= 4; ++n) {
            // When a drawing is due every node must move, so none may be placed at the origin,
            // where all four start.
            EXPECT_EQ(net.nodes[n].x != before.nodes[n].x || net.nodes[n].y != before.nodes[n].y,
                      c.drawn)
                << c.what << " node " << n;
        }
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(net.pipes[p].length, before.pipes[p].length) << c.what;
    }
}

}  // namespace
}  // namespace pna
