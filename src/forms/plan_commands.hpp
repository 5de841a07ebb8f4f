#pragma once
// Input > Find Loops From Plan, Remove Pipe and Remove Node.

#include "app/app.hpp"

namespace pna {

// Replaces the loops by those of the plan and the assumed flows by balanced
// starting flows, and says so; a plan that gives no loops gets an alert naming
// the items, and the network stays as it was.
void FindLoopsCommand(App& app);

// Asks which pipe, removes it (RemovePipe: the pipes after it renumbered, the
// loops and starting flows found again) and says so; a plan left without
// loops gets the alert of FindLoopsCommand and the network stays as it was.
void RemovePipeCommand(App& app);

// As RemovePipeCommand for a node, after a question naming the pipes joined
// to it, which go with it; node 1 gets an alert that it cannot be removed.
void RemoveNodeCommand(App& app);

}  // namespace pna
