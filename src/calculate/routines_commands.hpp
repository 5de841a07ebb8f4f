#pragma once
// The Routines menu: the single-pipe calculators.

#include "app/app.hpp"

namespace pna {

// Routines > Headloss Calculate: the head loss of a given flow in one pipe.
void HeadlossCalculate(App& app);
// Routines > Flow Rate Calculate: the flow that a given head loss drives.
void FlowRateCalculate(App& app);

}  // namespace pna
