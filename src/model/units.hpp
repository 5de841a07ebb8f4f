#pragma once
// The unit state of the network: which system is in force, its labels, the two
// program-wide constants set with them, and the in-place change of system.

#include <string>
#include <string_view>

#include "model/network.hpp"

namespace pna {

// The answers of the Choose Units alert: its buttons "English" and "Metric".
inline constexpr int ChoseEnglish = 1;
inline constexpr int ChoseMetric = 2;

// SolverTolerance 1e-5 and HeadCoefficient 4.728, whatever the system.
void ResetUnitConstants(Network& net);

// UnitSystem and the three labels for "Metric"; any other text gives English.
void SetUnitSystem(Network& net, std::string_view system);

// Multiplies every stored quantity of pipes 1..pipeCount and nodes 1..nodeCount by
// the factors of the change, the design limits too; the same system, or no system
// before, converts nothing.
// Returns whether anything was converted. A product beyond the float range -> code 6.
bool ConvertUnits(Network& net, const std::string& oldSystem, const std::string& newSystem);

// What Choose Units does once its alert has answered: resets the constants, takes the
// chosen system (any other answer keeps the old one) and converts the data when the
// system really changed. Returns whether data was converted.
bool ChangeUnitSystem(Network& net, int choice);

// After a retrieve (also a cancelled one): constants reset, labels for UnitSystem,
// an UnitSystem that is not "Metric" becomes "English". Converts nothing.
void ApplyUnitSystem(Network& net);

}  // namespace pna
