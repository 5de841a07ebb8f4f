#pragma once
// Where the report picture puts things: the page, the plan's scale onto it, the
// colour scale's range, the grade levels and the contour lines through them.

#include <array>
#include <vector>

#include "model/network.hpp"
#include "picture/report_picture.hpp"

namespace pna {

struct PagePoint {
    double x = 0, y = 0;
    bool operator==(const PagePoint&) const = default;
};

// The plan (Y up) onto the page (Y down) at one scale for X and Y.
struct PlanToPage {
    double scale = 1, left = 0, top = 0;  // page position of the plan's (minX, maxY)
    double minX = 0, maxY = 0;
    PagePoint operator()(double x, double y) const {
        return {left + (x - minX) * scale, top + (maxY - y) * scale};
    }
};

struct PageLayout {
    double width = 0, height = 0;
    double unit = 1;  // the width over 1600: every size is drawn in these
    PlanToPage plan;
    double legendTop = 0;
};

// The page for the plan of every pipe's end nodes; false when it has no width or
// no height.
bool LayoutPage(const Network& net, double width, PageLayout& page);

// The value a node or a pipe is coloured by, and whether nodes or pipes carry it.
bool ColoursNodes(PictureColour colour);
double ColouredValue(const Network& net, PictureColour colour, int item);
int ColouredCount(const Network& net, PictureColour colour);

// One contour: the grade level and its points, joined across the loops it crosses.
struct Contour {
    double level = 0;
    std::vector<PagePoint> points;
};

// The levels at a round step (1, 2 or 5 times a power of ten), at most about ten,
// and the lines where the grade crosses each loop's pipes at them.
std::vector<Contour> GradeContourLines(const Network& net, const PlanToPage& plan);

// A colour of the scale from 0 (least) to 1 (most): red, green, blue in 0..1.
std::array<double, 3> ScaleColour(double share);

}  // namespace pna
