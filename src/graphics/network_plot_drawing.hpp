#pragma once
// The network plot's picture: nodes as circles, pipes as lines, both labelled,
// over the hydraulic grade lines, drawn onto any graphics screen (the frame of
// the interactive plot, a test's recording screen, a benchmark).

#include "graphics/graphics_screen.hpp"
#include "model/network.hpp"

namespace pna {

// Draws the plot onto the screen, graphics mode included; false, with nothing
// drawn, when the pipes' end nodes span no width or no height.
bool DrawNetworkPlot(const Network& net, GraphicsScreen& screen);

}  // namespace pna
