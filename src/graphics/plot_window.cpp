#include "graphics/plot_window.hpp"

#include <cfloat>
#include <cmath>

#include "model/checked_math.hpp"

namespace pna {
namespace {

constexpr float kMarginShare = 0.1f;

float Margin(float extent) {
    return ToSingle(double{kMarginShare} * std::fabs(double{extent}));
}

// A cell number far off the grid stays far off it, without overflowing an int.
int CellNumber(double value) {
    constexpr double Far = 1e6;
    return static_cast<int>(std::fmax(-Far, std::fmin(Far, value)));
}

}  // namespace

WorldWindow PlotWindow::World() const {
    return {ToSingle(double{minX} - dx), ToSingle(double{minY} - dy), ToSingle(double{maxX} + dx),
            ToSingle(double{maxY} + dy)};
}

std::optional<PlotWindow> PlotWindowOf(const Network& net) {
    // Started beyond any coordinate, so that a surveyed plan whose values all
    // lie past a million still gets its own box.
    PlotWindow box{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX, 0, 0};
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        for (const int16_t n : {pipe.fromNode, pipe.toNode}) {
            const Node& node = net.nodes[n];
            box.minX = std::fmin(box.minX, node.x);
            box.maxX = std::fmax(box.maxX, node.x);
            box.minY = std::fmin(box.minY, node.y);
            box.maxY = std::fmax(box.maxY, node.y);
        }
    }
    if (!(box.minX < box.maxX) || !(box.minY < box.maxY)) return std::nullopt;
    box.dx = Margin(ToSingle(double{box.maxX} - box.minX));
    box.dy = Margin(ToSingle(double{box.maxY} - box.minY));
    return box;
}

TextCell TextCellOf(const PlotWindow& window, float x, float y) {
    const double width = double{ToSingle(double{window.maxX} - window.minX)} + 2.0 * window.dx;
    const double height = double{ToSingle(double{window.maxY} - window.minY)} + 2.0 * window.dy;
    const double row = std::floor(41 - 43 * (double{y} - window.minY) / height);
    const double column = std::floor(PlotTextColumns * (double{x} - window.minX) / width) + 8;
    return {CellNumber(row), CellNumber(column)};
}

}  // namespace pna
