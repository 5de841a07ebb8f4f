#pragma once
// The Calculate menu's analysis commands: the hydraulic routines run on the
// real screen.

#include "app/app.hpp"

namespace pna {

// Calculate > Inconsistency.
void InconsistencyCommand(App& app);
// Calculate > Assumed Flows, on the program's one random sequence.
void AssumedFlowsCommand(App& app);
// Calculate > Hardy Cross (run mode) and Step Hardy Cross (a key after every pass).
void HardyCrossCommand(App& app);
void StepHardyCrossCommand(App& app);

// Calculate > Swap Two Node Numbers: renumbers two nodes the user names.
void SwapTwoNodesCommand(App& app);

}  // namespace pna
