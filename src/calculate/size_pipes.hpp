#pragma once
// Calculate > Size Pipes: the least-cost sizes from a catalogue that keep every
// node at a minimum pressure head, searched on every core.

#include "app/app.hpp"

namespace pna {

// Asks for the catalogue, the minimum pressure head, the pipes held at their
// size and the evaluations; searches with a progress line (Esc keeps the best
// so far); shows the table of the sizes found and writes them into the network
// on "Apply" (with the results of their solve); "Cancel" leaves it as it was.
void SizePipes(App& app);

}  // namespace pna
