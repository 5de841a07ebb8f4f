#pragma once
// Where the network plot puts things: the box around every pipe's end nodes,
// the world window with a tenth of the box's extent as a margin on each side,
// and the 80 x 43 text cell of a world point.

#include <optional>

#include "graphics/graphics_screen.hpp"
#include "model/network.hpp"

namespace pna {

inline constexpr int PlotTextColumns = 80;
inline constexpr int PlotTextRows = 43;

struct PlotWindow {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float dx = 0;  // the margins: a tenth of the X and Y extents
    float dy = 0;

    WorldWindow World() const;
};

struct TextCell {
    int row = 0;  // 1-43 for every point inside the box
    int column = 0;
};

// The box over the end nodes of every pipe, or nothing when it has no width or
// no height (no pipes, or every node on one vertical or horizontal line).
std::optional<PlotWindow> PlotWindowOf(const Network& net);

// The label cell of a world point, counted from the box's lower-left corner so
// that a plan far from the origin labels its points as one at the origin does.
TextCell TextCellOf(const PlotWindow& window, float x, float y);

}  // namespace pna
