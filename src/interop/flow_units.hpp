#pragma once
// EPANET's flow units and how each becomes PNA's cfs (English) or cms (Metric).

#include <optional>
#include <string_view>

namespace pna {

// SI files give diameters in mm, Metric designs hold them in cm.
inline constexpr double kMillimetresPerCentimetre = 10;

struct FlowUnit {
    std::string_view name;  // as [OPTIONS] UNITS writes it, upper case
    bool metric;            // an SI unit: the design is Metric, diameters in mm
    double perPnaUnit;      // how many of this unit make one cfs or one cms
};

// The unit of that name (any case), or none.
std::optional<FlowUnit> FindFlowUnit(std::string_view name);

// EPANET's default when [OPTIONS] names none.
FlowUnit DefaultFlowUnit();

}  // namespace pna
