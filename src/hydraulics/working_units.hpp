#pragma once
// The factors between the network's units and the English working units of
// the hydraulic formulas.

#include "model/checked_math.hpp"
#include "model/network.hpp"

namespace pna {

// Whether the network's values are in Metric units.
bool IsMetric(const UnitState& units);

// What a flow, a length (or head) and a diameter are multiplied by: 1 in
// English, the Metric factors of the relations.
struct UnitFactors {
    float flow = 1;
    float length = 1;
    float diameter = 1;
};

// From the network's units to the working units, and back.
UnitFactors ToWorkingUnits(const UnitState& units);
UnitFactors FromWorkingUnits(const UnitState& units);

// The value times the factor, stored as a float (a factor of 1 keeps it exact).
inline float Scaled(float value, float factor) {
    return ToSingle(double{value} * factor);
}

}  // namespace pna
