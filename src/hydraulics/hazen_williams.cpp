#include "hydraulics/hazen_williams.hpp"

#include <bit>
#include <cmath>
#include <cstddef>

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
    const double numerator = double{HeadLossCoefficient} * Power(std::fabs(flow), FlowExponent);
    const double bracket = hwC * powers.HeadLossDiameter(double{diameter} / InchesPerFoot);
    return ToSingle(Divide(numerator, powers.Flow(bracket)) * CheckedLength(length));
}

}  // namespace pna
