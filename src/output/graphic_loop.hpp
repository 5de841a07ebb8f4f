#pragma once
// Output > Graphic Loop: one loop drawn on the text screen as a box, its pipes
// along the sides with their flows and assumed directions, its nodes at the
// corners and side middles.

#include "app/app.hpp"

namespace pna {

// Asks for a loop, draws it, waits for a key and repaints the main screen.
// Nothing is shown when the network has no loops.
void GraphicLoop(App& app);

// The loop's k-th pipe at a pipe place (1-12): its number, its calculated flow
// and the arrow of the entry's sign; any other place draws nothing.
void DrawLoopPipe(App& app, int place, int loop, int k);

// A node at a node place (1-8): its marker, its number and its external flow;
// any other place draws nothing.
void DrawLoopNode(App& app, int place, int node);

}  // namespace pna
