#pragma once
// Moving a Metric network's values to the English working units of the
// hydraulic formulas and back, in place.

#include "model/network.hpp"

namespace pna {

// Whether the network's values are in Metric units.
bool IsMetric(const UnitState& units);

// Flows x 35.31, length and head loss x 3.281, diameter / 2.54; and back.
void PipeToWorkingUnits(Pipe& pipe);
void PipeFromWorkingUnits(Pipe& pipe);

// Heads and elevation x 3.281, inflow x 35.31; and back. X and Y stay: the
// formulas never read them.
void NodeToWorkingUnits(Node& node);
void NodeFromWorkingUnits(Node& node);

}  // namespace pna
