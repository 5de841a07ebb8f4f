/*
 * Switches a network between English and metric, figures and labels together. ChangeUnitSystem
 * notes the old system, resets the constants, sets the new labels and then has the pipes, nodes
 * and limits scaled, but only when the system really changed. ApplyUnitSystem sets constants and
 * labels and leaves the figures alone.
 */
#include "model/units.hpp"

#include "model/checked_math.hpp"

namespace pna {
namespace {

struct UnitFactors {
    float flow;
    float length;
    float diameter;
};

// The two sets are not exact inverses: a change and back leaves flows times 0.9999792,
// lengths times 1.0000488 and diameters times 0.99999994. The diameter factor is the
// single-precision quotient 1/2.54 (0.393700778), not the float nearest 0.3937008.
constexpr UnitFactors kMetricToEnglish{35.31f, 3.281f, 1.0f / 2.54f};
constexpr UnitFactors kEnglishToMetric{0.02832f, 0.3048f, 2.54f};

// A 32-bit float product (exact in double, then rounded once), checked for overflow.
void Scale(float& value, float factor) {
    value = ToSingle(static_cast<double>(value) * factor);
}

// A length of 10 Feet becomes 3.048 Mtrs. hwC is left out, so it keeps its number in both systems.
void ConvertPipes(Network& net, const UnitFactors& f) {
    for (int p = 1; p <= net.pipeCount; ++p) {
        Pipe& pipe = net.pipes[p];
        Scale(pipe.calculatedFlow, f.flow);
        Scale(pipe.assumedFlow, f.flow);
        Scale(pipe.length, f.length);
        Scale(pipe.headLoss, f.length);
        Scale(pipe.diameter, f.diameter);
    }
}

void ConvertNodes(Network& net, const UnitFactors& f) {
    for (int n = 1; n <= net.nodeCount; ++n) {
        Node& node = net.nodes[n];
        Scale(node.pressureHead, f.length);
        Scale(node.pressureIncrease, f.length);
        Scale(node.elevation, f.length);
        Scale(node.inflow, f.flow);
        Scale(node.totalHead, f.length);
        // Coordinates scale with the lengths, so distances taken from the plan stay in step with
        // the pipes.
        Scale(node.x, f.length);
        Scale(node.y, f.length);
    }
}

}  // namespace

// Sets the same two values whatever the unit system.
void ResetUnitConstants(Network& net) {
    net.units.SolverTolerance = 1e-5f;
    net.units.HeadCoefficient = 4.728f;
}

void SetUnitSystem(Network& net, std::string_view system) {
    UnitState& units = net.units;
    if (system == "Metric") {
        units.UnitSystem = "Metric";
        units.lengthUnitLabel = "Mtrs";
        units.flowUnitLabel = "cms";
        units.diameterUnitLabel = "cm";
    } else {
        // Every name but "Metric" ends here, an empty one too.
        units.UnitSystem = "English";
        units.lengthUnitLabel = "Feet";
        units.flowUnitLabel = "cfs";
        units.diameterUnitLabel = "in";
    }
}

bool ConvertUnits(Network& net, const std::string& oldSystem, const std::string& newSystem) {
    const UnitFactors* factors = nullptr;
    if (oldSystem == "Metric" && newSystem == "English") factors = &kMetricToEnglish;
    if (oldSystem == "English" && newSystem == "Metric") factors = &kEnglishToMetric;
    // No factors means the same system twice or a first choice from an empty name: the figures
    // stay as they are.
    if (factors == nullptr) return false;
    ConvertPipes(net, *factors);
    ConvertNodes(net, *factors);
    ScaleLimits(net.limits, factors->length);
    return true;
}

bool ChangeUnitSystem(Network& net, int choice) {
    // Has to be a copy, since SetUnitSystem overwrites the name before ConvertUnits compares the
    // two.
    const std::string oldSystem = net.units.UnitSystem;
    ResetUnitConstants(net);
    // Any other choice leaves the name as it was, so nothing is converted and the result is false,
    // though the constants are reset.
    if (choice == ChoseMetric) SetUnitSystem(net, "Metric");
    if (choice == ChoseEnglish) SetUnitSystem(net, "English");
    return ConvertUnits(net, oldSystem, net.units.UnitSystem);
}

void ApplyUnitSystem(Network& net) {
    ResetUnitConstants(net);
    // The view passed looks into the string being assigned; this works because the comparison is
    // done before the assignment.
    SetUnitSystem(net, net.units.UnitSystem);
}

}  // namespace pna
