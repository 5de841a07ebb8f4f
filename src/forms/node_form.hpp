#pragma once
// The form of one node: elevation, external inflow and plan coordinates.

#include "app/app.hpp"

namespace pna {

// Edits node `node`. With no node count entered it only says so; a node beyond
// the table is run-time error 9 before anything is shown.
void NodeForm(App& app, int node);

}  // namespace pna
