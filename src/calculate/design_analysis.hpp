#pragma once
// The analysis a design table reruns on "Calculate", with its alerts and
// progress on the screen.

#include "app/app.hpp"

namespace pna {

// The solver, in the step mode the Calculate menu last chose; true when it
// balanced the network, false when a check or the user stopped it first.
bool SolveDesign(App& app);
// New assumed flows; true when every one was made.
bool RemakeAssumedFlows(App& app);

}  // namespace pna
