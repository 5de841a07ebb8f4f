#pragma once
// The Hazen-Williams relations of the network computations, in the English
// working units (cfs, feet, inches), and the Metric factors that reach them.

#include <array>
#include <cstdint>

namespace pna {

// Every constant is the 32-bit float nearest its decimal value.
inline constexpr float FlowExponent = 1.85f;        // of flow and of C (not 1.852)
inline constexpr float DerivativeExponent = 0.85f;  // of flow in the solver's derivative
inline constexpr float ResistanceDiameterExponent = 4.87f;
inline constexpr float HeadLossCoefficient = 4.72f;
inline constexpr float HeadLossDiameterExponent = 2.63f;
inline constexpr float InchesPerFoot = 12;

// Metric to working units and back; the backward factors are the single
// precision quotients, so a Metric run only multiplies.
inline constexpr float CmsToCfs = 35.31f;
inline constexpr float CfsToCms = 1.0f / 35.31f;
inline constexpr float MetresToFeet = 3.281f;
inline constexpr float FeetToMetres = 1.0f / 3.281f;
inline constexpr float CentimetresToInches = 1.0f / 2.54f;
inline constexpr float InchesToCentimetres = 2.54f;

// Powers of the two network forms already taken in one run, by base. The
// pipes of a network share their C and a few diameters (and so a few products
// of C and a diameter's power), and a power of an equal base is the same
// value, so a run takes each once. A base whose power fails is
// never remembered: it fails again where it would have.
class RelationPowers {
  public:
    double Flow(double base) { return flow_.Of(base, FlowExponent); }
    double ResistanceDiameter(double base) {
        return resistanceDiameter_.Of(base, ResistanceDiameterExponent);
    }
    double HeadLossDiameter(double base) {
        return headLossDiameter_.Of(base, HeadLossDiameterExponent);
    }

  private:
    // A few slots, chosen by the base's bits; a new base replaces the old one.
    class Memo {
      public:
        Memo();
        double Of(double base, float exponent);

      private:
        static constexpr int SlotCount = 32;
        std::array<uint64_t, SlotCount> bases_;
        std::array<double, SlotCount> powers_;
    };
    Memo flow_;
    Memo resistanceDiameter_;
    Memo headLossDiameter_;
};

// K = (headCoefficient x L) / (C^1.85 x (D/12)^4.87): the loss K x |Q|^1.85 that the
// solver balances. Length in feet, diameter in inches. D or C of 0 -> code 11;
// a negative length, diameter or C -> code 5.
float PipeResistance(float length, float diameter, float hwC, float headCoefficient);
float PipeResistance(float length, float diameter, float hwC, float headCoefficient,
                     RelationPowers& powers);

// (4.72 x |Q|^1.85) / (C x (D/12)^2.63)^1.85 x L, in feet, never negative: the loss
// reported and carried into the node heads.
float PipeHeadLoss(float flow, float length, float diameter, float hwC);
float PipeHeadLoss(float flow, float length, float diameter, float hwC, RelationPowers& powers);
// The same in two steps, for a run that keeps each pipe's denominator
// (C x (D/12)^2.63)^1.85: it fails where the whole form fails first, and never
// once the pipe's K is taken (then D and C are positive and finite).
double HeadLossDenominator(float diameter, float hwC, RelationPowers& powers);
// derivativePower: std::pow(|flow|, 0.85f), not read for a flow of 0 (a run
// takes the powers of its flows in pairs).
float HeadLossFromParts(float flow, float length, double denominator, double derivativePower);

}  // namespace pna
