#pragma once
// Output > Hydraulic Network: the whole network drawn from its node coordinates,
// nodes as circles, pipes as lines, both labelled, over the hydraulic grade
// lines; shown until a key is pressed.

#include "app/app.hpp"
#include "hydraulics/findings.hpp"

namespace pna {

// Sets the pipe lengths from the coordinates (a pipe left without one goes to
// the answerer), draws the plot, shows it until a key (S first writes it as a
// PNG file, V the report picture as an SVG file) and returns to the main
// screen. Nothing is drawn when a pipe has no length or the network has no width
// or height.
void NetworkPlot(App& app, FindingAnswerer& answerer);

// Output > Hydraulic Network, with the analysis' alerts on the screen.
void NetworkPlotCommand(App& app);

}  // namespace pna
