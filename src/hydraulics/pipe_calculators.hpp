#pragma once
// The single-pipe calculators of the Routines menu: velocity forms of the
// Hazen-Williams relation with constants of their own, not the network forms.

namespace pna {

// One pipe in the user's units (feet or metres, inches or centimetres, cfs or cms).
struct PipeCalculation {
    float length = 0;
    float diameter = 0;
    float flow = 0;
    float hwC = 0;
    float headLoss = 0;
};

// Zeros replaced: length 1, diameter 10, flow 1, C 100 (the head loss is ignored).
PipeCalculation HeadlossDefaults(PipeCalculation pipe);
// Zeros replaced: length 1, diameter 10, C 100; the head loss has no default.
PipeCalculation FlowRateDefaults(PipeCalculation pipe);

struct HeadlossResult {
    float area;      // square feet
    float velocity;  // feet per second
    float headLoss;  // the user's length unit
};

// Head loss of the given flow: V^1.85 x 3.022 x L / (C^1.85 x D^1.165), D in feet.
// A negative length, diameter, flow or C -> code 5.
HeadlossResult CalculateHeadloss(const PipeCalculation& pipe, bool metric);

// Flow that the given head loss drives: C x 1.318 x (D/4)^0.63 x (h/L)^0.54 times
// the area, in the user's flow unit. A negative length, diameter, head loss or C -> code 5.
float CalculateFlowRate(const PipeCalculation& pipe, bool metric);

}  // namespace pna
