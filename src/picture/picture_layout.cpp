/*
 * Computes the geometry and colour values of the network picture without drawing anything.
 * LayoutPage fits the plan of the pipes to a page width and fills the transform that
 * GradeContourLines then uses to place its points. Contours are found level by level: crossings on
 * each loop's pipes are paired into segments, and the segments are chained into lines. The colour
 * functions share one rule for whether an item number means a node or a pipe.
 */
#include "picture/picture_layout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/design_limits.hpp"

namespace pna {
namespace {

constexpr double kReferenceWidth = 1600;
constexpr double kMargin = 70;         // around the plan, in units
constexpr double kTitleBand = 110;     // above it
constexpr double kLegendBand = 130;    // below it
constexpr double kTallestShare = 1.2;  // of the width, for the plan
constexpr int kMostLevels = 10;

// Starts inside out, so the first node sets all four limits. With no node taken the spans stay
// negative, which LayoutPage rejects.
struct PlanBox {
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    void Take(const Node& node) {
        minX = std::min(minX, double{node.x});
        maxX = std::max(maxX, double{node.x});
        minY = std::min(minY, double{node.y});
        maxY = std::max(maxY, double{node.y});
    }
};

// The grade level step: 1, 2 or 5 times a power of ten, giving at most kMostLevels.
double LevelStep(double low, double high) {
    // Heads from 100 to 137 give a rough step of 3.7 and a power of 1; 1 and 2 are too small, so
    // the step is 5.
    const double rough = (high - low) / kMostLevels;
    // Equal heads would otherwise reach log10 with 0.
    if (rough <= 0) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

// The points where level g lies strictly between a loop's pipe ends, in loop order.
std::vector<PagePoint> Crossings(const Network& net, int loop, double g, const PlanToPage& plan) {
    std::vector<PagePoint> points;
    const Loop& l = net.loops[loop];
    for (int e = 1; e <= l.entryCount; ++e) {
        const int p = LoopEntryPipe(l.entries[e]);
        if (p < 1 || p > net.pipeCount) continue;
        const Node* a = &net.nodes[net.pipes[p].fromNode];
        const Node* b = &net.nodes[net.pipes[p].toNode];
        if (a->totalHead > b->totalHead)
            std::swap(a, b);  // a the low end, the same from either loop
        // Both comparisons are strict, so a level equal to an end's head gives no point, and a
        // pipe with equal heads is skipped before the division below.
        if (!(a->totalHead < g && g < b->totalHead)) continue;
        // Heads of 100 and 110 with level 104 give t = 0.4, so the point lies four tenths of the
        // way from the low end.
        const double t = (g - a->totalHead) / (double{b->totalHead} - a->totalHead);
        points.push_back(plan(a->x + (double{b->x} - a->x) * t, a->y + (double{b->y} - a->y) * t));
    }
    return points;
}

using Segment = std::pair<PagePoint, PagePoint>;

// Joins segments that share an end into lines; a point on a pipe is computed alike
// from both loops beside it, so the shared ends are equal.
std::vector<std::vector<PagePoint>> Chained(std::vector<Segment> segments) {
    std::vector<std::vector<PagePoint>> lines;
    while (!segments.empty()) {
        // Each line starts from the last remaining segment and grows at either end until a full
        // pass finds nothing to join. Segments AB, BC and CA become C, A, B, C: a closed contour
        // repeats its first point at the end.
        std::vector<PagePoint> line{segments.back().first, segments.back().second};
        segments.pop_back();
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t i = 0; i < segments.size(); ++i) {
                const auto [a, b] = segments[i];
                if (a == line.back())
                    line.push_back(b);
                else if (b == line.back())
                    line.push_back(a);
                else if (a == line.front())
                    line.insert(line.begin(), b);
                else if (b == line.front())
                    line.insert(line.begin(), a);
                else
                    continue;
                segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
                grown = true;
                // The erase has shifted the later segments and the line has a new end, so the
                // search starts again from the first segment.
                break;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

bool LayoutPage(const Network& net, double width, PageLayout& page) {
    // Only nodes at pipe ends count, so a node without pipes does not affect the scale.
    PlanBox box;
    for (int p = 1; p <= net.pipeCount; ++p) {
        box.Take(net.nodes[net.pipes[p].fromNode]);
        box.Take(net.nodes[net.pipes[p].toNode]);
    }
    const double spanX = box.maxX - box.minX;
    const double spanY = box.maxY - box.minY;
    // Both spans are divisors below. On this return the page is left untouched.
    if (!(spanX > 0) || !(spanY > 0)) return false;
    page.width = width;
    page.unit = width / kReferenceWidth;
    const double mapWidth = width - 2 * kMargin * page.unit;
    const double mapHeight = std::min(mapWidth * spanY / spanX, kTallestShare * width);
    // One scale serves both directions, so the plan keeps its proportions. At width 1600 a plan of
    // 500 by 1000 gets a height limit of 1920 and a scale of 1.92; it is then 960 wide and starts
    // at 320, centred on the page.
    const double scale = std::min(mapWidth / spanX, mapHeight / spanY);
    const double top = (kTitleBand + kMargin) * page.unit;
    page.plan = {scale, (width - spanX * scale) / 2, top, box.minX, box.maxY};
    page.legendTop = top + spanY * scale + kMargin * page.unit;
    page.height = page.legendTop + kLegendBand * page.unit;
    return true;
}

// Decides for ColouredCount whether nodes or pipes are counted, so it must agree with the cases in
// ColouredValue.
bool ColoursNodes(PictureColour colour) {
    return colour == PictureColour::Pressure || colour == PictureColour::Head;
}

// The item is a node number for Pressure and Head and a pipe number for Velocity and Flow; it is
// not checked against the counts.
double ColouredValue(const Network& net, PictureColour colour, int item) {
    switch (colour) {
        case PictureColour::Pressure:
            return net.nodes[item].pressureHead;
        case PictureColour::Head:
            return net.nodes[item].totalHead;
        case PictureColour::Velocity:
            return PipeVelocity(net, item);
        case PictureColour::Flow:
            // The sign is dropped, so flows of -3 and 3 get the same value.
            return std::fabs(double{net.pipes[item].calculatedFlow});
    }
    return 0;
}

int ColouredCount(const Network& net, PictureColour colour) {
    return ColoursNodes(colour) ? net.nodeCount : net.pipeCount;
}

std::vector<Contour> GradeContourLines(const Network& net, const PlanToPage& plan) {
    // Node 1 is read next as the starting value for both limits.
    if (net.nodeCount < 1) return {};
    double low = net.nodes[1].totalHead, high = low;
    for (int n = 2; n <= net.nodeCount; ++n) {
        low = std::min(low, double{net.nodes[n].totalHead});
        high = std::max(high, double{net.nodes[n].totalHead});
    }
    const double step = LevelStep(low, high);
    std::vector<Contour> contours;
    // Starts at the first multiple of the step not below the lowest head: 101.3 with step 5 starts
    // at 105. The highest head itself is left out.
    for (double g = std::ceil(low / step) * step; g < high; g += step) {
        std::vector<Segment> segments;
        for (int loop = 1; loop <= net.loopCount; ++loop) {
            const std::vector<PagePoint> points = Crossings(net, loop, g, plan);
            // Points are paired in loop order, first with second, third with fourth. An odd last
            // point is dropped, and writing i + 1 keeps the test right for an empty list, where
            // size() - 1 would wrap round.
            for (std::size_t i = 0; i + 1 < points.size(); i += 2)
                segments.emplace_back(points[i], points[i + 1]);
        }
        // One level can give several separate lines, each stored as its own contour with the same
        // g.
        for (std::vector<PagePoint>& line : Chained(std::move(segments)))
            contours.push_back({g, std::move(line)});
    }
    return contours;
}

std::array<double, 3> ScaleColour(double share) {
    // Five stops from deep blue through teal and green to yellow: readable in grey too.
    static constexpr std::array<std::array<double, 3>, 5> Stops{{
        {0.27, 0.00, 0.33},
        {0.23, 0.32, 0.55},
        {0.13, 0.57, 0.55},
        {0.37, 0.79, 0.38},
        {0.99, 0.91, 0.15},
    }};
    // Spreads the share over the four intervals between stops: 0.6 becomes 2.4, which is 0.4 of
    // the way from stop 2 to stop 3. Shares outside 0 to 1 take the end colours.
    const double at = std::clamp(share, 0.0, 1.0) * (Stops.size() - 1);
    // A share of 1 gives 4, which is capped to 3 so that Stops[i + 1] exists; t is then 1 and the
    // last stop comes out exactly.
    const std::size_t i = std::min(static_cast<std::size_t>(at), Stops.size() - 2);
    const double t = at - static_cast<double>(i);
    std::array<double, 3> colour{};
    for (int c = 0; c < 3; ++c)
        colour[c] = Stops[i][c] + (Stops[i + 1][c] - Stops[i][c]) * t;
    return colour;
}

}  // namespace pna
