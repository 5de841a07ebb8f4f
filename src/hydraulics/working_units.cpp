/*
 * Chooses conversion factors by the unit system's name: only the exact text "Metric" selects them,
 * and other text gets factors of 1.
 */
#include "hydraulics/working_units.hpp"

#include "hydraulics/hazen_williams.hpp"
#include "model/checked_math.hpp"

namespace pna {

bool IsMetric(const UnitState& units) {
    return units.UnitSystem == "Metric";
}

UnitFactors ToWorkingUnits(const UnitState& units) {
    if (!IsMetric(units)) return {};
    return {CmsToCfs, MetresToFeet, CentimetresToInches};
}

UnitFactors FromWorkingUnits(const UnitState& units) {
    if (!IsMetric(units)) return {};
    return {CfsToCms, FeetToMetres, InchesToCentimetres};
}

}  // namespace pna
