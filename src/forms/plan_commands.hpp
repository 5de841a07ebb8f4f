#pragma once
// Input > Find Loops From Plan.

#include "app/app.hpp"

namespace pna {

// Replaces the loops by those of the plan and the assumed flows by balanced
// starting flows, and says so; a plan that gives no loops gets an alert naming
// the items, and the network stays as it was.
void FindLoopsCommand(App& app);

}  // namespace pna
