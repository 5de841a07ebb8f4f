#include "hydraulics/hazen_williams.hpp"

#include <bit>
#include <cmath>
#include <cstddef>

#include "hydraulics/derivative_power.hpp"
#include "hydraulics/float_stores.hpp"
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

RelationPowers::Memo::Memo() {
    bases_.fill(~uint64_t{0});  // a NaN: no base the forms raise
}

double RelationPowers::Memo::Of(double base, float exponent) {
    const uint64_t bits = std::bit_cast<uint64_t>(base);
    const auto slot = static_cast<std::size_t>((bits ^ (bits >> 29) ^ (bits >> 52)) % SlotCount);
    if (bases_[slot] != bits) {
        powers_[slot] = Power(base, exponent);
        bases_[slot] = bits;
    }
    return powers_[slot];
}

float PipeResistance(float length, float diameter, float hwC, float headCoefficient) {
    RelationPowers powers;
    return PipeResistance(length, diameter, hwC, headCoefficient, powers);
}

float PipeResistance(float length, float diameter, float hwC, float headCoefficient,
                     RelationPowers& powers) {
    const double numerator = double{headCoefficient} * CheckedLength(length);
    const double denominator =
        powers.Flow(hwC) * powers.ResistanceDiameter(double{diameter} / InchesPerFoot);
    return ToSingle(Divide(numerator, denominator));
}

float PipeHeadLoss(float flow, float length, float diameter, float hwC) {
    RelationPowers powers;
    return PipeHeadLoss(flow, length, diameter, hwC, powers);
}

float PipeHeadLoss(float flow, float length, float diameter, float hwC, RelationPowers& powers) {
    const double denominator = HeadLossDenominator(diameter, hwC, powers);
    const float q = std::fabs(flow);
    return HeadLossFromParts(flow, length, denominator, q != 0 ? DerivativePower(q) : 0);
}

double HeadLossDenominator(float diameter, float hwC, RelationPowers& powers) {
    const double bracket = hwC * powers.HeadLossDiameter(double{diameter} / InchesPerFoot);
    return powers.Flow(bracket);
}

float HeadLossFromParts(float flow, float length, double denominator, double derivativePower) {
    // |Q|^1.85 as q x q^0.85 (q^0.85 exactly std::pow's) differs from
    // std::pow(q, 1.85) by at most 1.6 x 2^-52 of its size, and each of the three
    // steps after it adds at most 2^-52: under ten ulps in all, sixteen checked.
    const float q = std::fabs(flow);
    if (q != 0 && denominator != 0 && length >= 0) {
        const double shared = q * derivativePower;
        const double head = double{HeadLossCoefficient} * shared / denominator * length;
        if (StoresAlike(head, 16)) return static_cast<float>(head);
    }
    const double numerator = double{HeadLossCoefficient} * Power(q, FlowExponent);
    return ToSingle(Divide(numerator, denominator) * CheckedLength(length));
}

}  // namespace pna
