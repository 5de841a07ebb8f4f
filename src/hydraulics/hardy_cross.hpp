#pragma once
// The Hardy Cross solver: balances the pipe flows by successive loop corrections
// and leaves the flows, head losses and node heads in the network.

#include <cstdint>

#include "hydraulics/hydraulics_ui.hpp"
#include "model/network.hpp"

namespace pna {

// One whole run: preconditions, consistency check, lengths from coordinates,
// Metric conversion, passes until the last loop's correction falls to
// SolverTolerance (doubled after passes 49, 99, ...), head losses, node heads,
// conversion back. stepMode -1 waits for a key after every pass. Returns the
// number of passes run, 0 when the run stopped before the passes.
// A run-time failure after the Metric conversion restores the pipes and nodes
// as they were before it, then goes on to the error report.
int HardyCross(Network& net, HydraulicsUi& ui, int16_t stepMode);

}  // namespace pna
