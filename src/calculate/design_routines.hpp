#pragma once
// Calculate > Pipe Design Routine, Node Location Design and Node Flow Design:
// the design tables edited and the analysis rerun at once.

#include "app/app.hpp"

namespace pna {

// Length, diameter and C of every pipe beside its flow, head loss and slope.
// "Calculate" writes them back and reruns the solver; "Continue" writes them
// back and ends; "Cancel" ends without writing the table on view.
void PipeDesign(App& app);
// Elevation and X, Y of every node beside its inflow and hydraulic grade; the
// solver's next run takes the pipe lengths from the coordinates.
void NodeLocationDesign(App& app);
// Elevation, inflow and pressure increase of every node beside its pipes and
// hydraulic grade. Inflows that do not add up to 0 are reported when the table
// is built; "Return To Edit" then keeps "Calculate" from computing until the
// routine is started again. Otherwise "Calculate" asks whether to make new
// assumed flows, and with them reruns the solver.
void NodeFlowDesign(App& app);

}  // namespace pna
