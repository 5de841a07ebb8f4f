#pragma once
// The result sheet of the single-pipe calculators.

#include "app/app.hpp"
#include "hydraulics/pipe_calculators.hpp"

namespace pna {

// Asks for the destination and writes the sheet of one pipe there, all values
// in the user's units; the main screen is repainted at the end, also when no
// destination was chosen (the calculator's form is still on view then).
void PrintPipeCalculation(App& app, const PipeCalculation& pipe);

}  // namespace pna
