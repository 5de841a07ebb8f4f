#include "hydraulics/working_units.hpp"

#include "hydraulics/hazen_williams.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

void Scale(float& value, float factor) {
    value = ToSingle(double{value} * factor);
}

void ScalePipe(Pipe& pipe, float flowFactor, float lengthFactor, float diameterFactor) {
    Scale(pipe.calculatedFlow, flowFactor);
    Scale(pipe.assumedFlow, flowFactor);
    Scale(pipe.length, lengthFactor);
    Scale(pipe.headLoss, lengthFactor);
    Scale(pipe.diameter, diameterFactor);
}

void ScaleNode(Node& node, float flowFactor, float lengthFactor) {
    Scale(node.pressureHead, lengthFactor);
    Scale(node.pressureIncrease, lengthFactor);
    Scale(node.elevation, lengthFactor);
    Scale(node.totalHead, lengthFactor);
    Scale(node.inflow, flowFactor);
}

}  // namespace

bool IsMetric(const UnitState& units) {
    return units.UnitSystem == "Metric";
}

void PipeToWorkingUnits(Pipe& pipe) {
    ScalePipe(pipe, CmsToCfs, MetresToFeet, CentimetresToInches);
}

void PipeFromWorkingUnits(Pipe& pipe) {
    ScalePipe(pipe, CfsToCms, FeetToMetres, InchesToCentimetres);
}

void NodeToWorkingUnits(Node& node) {
    ScaleNode(node, CmsToCfs, MetresToFeet);
}

void NodeFromWorkingUnits(Node& node) {
    ScaleNode(node, CfsToCms, FeetToMetres);
}

}  // namespace pna
