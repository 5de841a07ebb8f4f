#include "hydraulics/hazen_williams.hpp"

#include <cmath>

#include "model/checked_math.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

// The length enters both forms as a plain factor, but a negative one is as
// meaningless as a negative diameter or C and fails the same way.
double CheckedLength(float length) {
    if (length < 0) throw RunTimeError(IllegalFunctionCall);
    return length;
}

}  // namespace

float PipeResistance(float length, float diameter, float hwC, float headCoefficient) {
    const double numerator = double{headCoefficient} * CheckedLength(length);
    const double denominator = Power(hwC, FlowExponent) *
                               Power(double{diameter} / InchesPerFoot, ResistanceDiameterExponent);
    return ToSingle(Divide(numerator, denominator));
}

float PipeHeadLoss(float flow, float length, float diameter, float hwC) {
    const double numerator = double{HeadLossCoefficient} * Power(std::fabs(flow), FlowExponent);
    const double bracket = hwC * Power(double{diameter} / InchesPerFoot, HeadLossDiameterExponent);
    return ToSingle(Divide(numerator, Power(bracket, FlowExponent)) * CheckedLength(length));
}

}  // namespace pna
