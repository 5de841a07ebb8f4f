#include "interop/flow_units.hpp"

#include <array>
#include <string>

#include "format/letter_case.hpp"

namespace pna {
namespace {

// US units by EPANET's own factors per cfs (its types.h: GPMperCFS 448.831,
// MGDperCFS 0.64632, IMGDperCFS 0.5382, AFDperCFS 1.9837), so that a file's flows
// become the cfs EPANET itself solves in. SI units by their definitions per cms
// (EPANET's per-cfs factors divided by M3perFT3 0.028317 give the same ratios to
// within 2e-5: LPS 1000, LPM 60000.7, MLD 86.40, CMH 3599.96, CMD 86400.4).
constexpr std::array kFlowUnits{
    FlowUnit{"CFS", false, 1.0},     FlowUnit{"GPM", false, 448.831},
    FlowUnit{"MGD", false, 0.64632}, FlowUnit{"IMGD", false, 0.5382},
    FlowUnit{"AFD", false, 1.9837},  FlowUnit{"LPS", true, 1000.0},
    FlowUnit{"LPM", true, 60000.0},  FlowUnit{"MLD", true, 86.4},
    FlowUnit{"CMH", true, 3600.0},   FlowUnit{"CMD", true, 86400.0},
    FlowUnit{"CMS", true, 1.0},
};

}  // namespace

std::optional<FlowUnit> FindFlowUnit(std::string_view name) {
    const std::string upper = UpperCase(name);
    for (const FlowUnit& unit : kFlowUnits)
        if (upper == unit.name) return unit;
    return std::nullopt;
}

FlowUnit DefaultFlowUnit() {
    return kFlowUnits[1];
}

}  // namespace pna
