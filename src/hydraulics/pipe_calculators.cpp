/*
 * Metric input is turned into feet and cfs first, the relation is evaluated in those units, and
 * the answer is converted back last. Neither calculation calls the defaults functions, so a zero
 * left in the pipe reaches the divisions as it is. Intermediate results are narrowed to float step
 * by step, so merging steps in double can change the last digits.
 */
#include "hydraulics/pipe_calculators.hpp"

#include "hydraulics/hazen_williams.hpp"
#include "model/checked_math.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

constexpr float kVelocityCoefficient = 3.022f;
constexpr float kVelocityDiameterExponent = 1.165f;
constexpr float kFlowCoefficient = 1.318f;
constexpr float kRadiusExponent = 0.63f;
constexpr float kSlopeExponent = 0.54f;
constexpr float kPi = 3.14159f;
constexpr float kFullPipeDivisor = 4;
constexpr float kCentimetresPerFoot = 30.48f;

// A value that enters a form as a plain factor rather than as the base of a
// power: a negative one is as meaningless as a negative diameter and fails the same way.
void RefuseNegative(float value) {
    if (value < 0) throw RunTimeError(IllegalFunctionCall);
}

// Zero counts as not entered; a negative value is kept, so that the calculation can refuse it.
void Default(float& value, float otherwise) {
    if (value == 0) value = otherwise;
}

float DiameterInFeet(float diameter, bool metric) {
    return ToSingle(Divide(diameter, metric ? kCentimetresPerFoot : InchesPerFoot));
}

float FullPipeArea(float diameterFeet) {
    return ToSingle(Power(diameterFeet, 2) * kPi / kFullPipeDivisor);
}

}  // namespace

PipeCalculation HeadlossDefaults(PipeCalculation pipe) {
    Default(pipe.length, 1);
    Default(pipe.hwC, 100);
    Default(pipe.diameter, 10);
    Default(pipe.flow, 1);
    return pipe;
}

PipeCalculation FlowRateDefaults(PipeCalculation pipe) {
    Default(pipe.length, 1);
    Default(pipe.hwC, 100);
    Default(pipe.diameter, 10);
    return pipe;
}

HeadlossResult CalculateHeadloss(const PipeCalculation& pipe, bool metric) {
    // Length is the one input that is only multiplied in. Diameter, C and flow (through the
    // velocity) reach Power as bases.
    RefuseNegative(pipe.length);
    const float diameterFeet = DiameterInFeet(pipe.diameter, metric);
    const float length = metric ? ToSingle(double{pipe.length} * MetresToFeet) : pipe.length;
    const float flow = metric ? ToSingle(double{pipe.flow} * CmsToCfs) : pipe.flow;
    HeadlossResult result{};
    result.area = FullPipeArea(diameterFeet);
    result.velocity = ToSingle(Divide(flow, result.area));
    const double numerator = Power(result.velocity, FlowExponent) * kVelocityCoefficient * length;
    const double denominator =
        Power(pipe.hwC, FlowExponent) * Power(diameterFeet, kVelocityDiameterExponent);
    result.headLoss = ToSingle(Divide(numerator, denominator));
    // Area and velocity stay in feet even for a Metric pipe.
    if (metric) result.headLoss = ToSingle(Divide(result.headLoss, MetresToFeet));
    return result;
}

float CalculateFlowRate(const PipeCalculation& pipe, bool metric) {
    // Two negatives would make a positive slope, and C is no base here.
    RefuseNegative(pipe.length);
    RefuseNegative(pipe.headLoss);
    RefuseNegative(pipe.hwC);
    const float diameterFeet = DiameterInFeet(pipe.diameter, metric);
    // A full pipe's hydraulic radius is D/4, so 1 ft gives 0.25. The slope needs no conversion
    // because head loss and length share a unit: 5 over 1000 is 0.005 in feet or metres.
    const float velocity =
        ToSingle(double{pipe.hwC} * kFlowCoefficient *
                 Power(double{diameterFeet} / kFullPipeDivisor, kRadiusExponent) *
                 Power(Divide(pipe.headLoss, pipe.length), kSlopeExponent));
    // The area is multiplied in without being rounded first, unlike FullPipeArea's float, so
    // calling that here could change the last digit.
    float flow = ToSingle(double{velocity} * kPi * Power(diameterFeet, 2) / kFullPipeDivisor);
    if (metric) flow = ToSingle(Divide(flow, CmsToCfs));
    return flow;
}

}  // namespace pna
