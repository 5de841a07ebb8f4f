#pragma once
// The hydraulic grade lines of an open network plot: at every whole length unit
// between the lowest and highest node head, a line across each loop where the
// grade crosses its pipes, labelled with its level where labels do not crowd.

#include "graphics/graphics_screen.hpp"
#include "model/network.hpp"
#include "reports/plot_window.hpp"

namespace pna {

// At most this many grade labels are written; lines beyond them are drawn bare.
inline constexpr int MaxGradeLabels = 500;

// Draws the grade lines inside the window with their labels.
void GradeContours(const Network& net, const PlotWindow& window, GraphicsScreen& screen);

}  // namespace pna
