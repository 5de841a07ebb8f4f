#pragma once
// Output > Assumptions: the input the analysis started from, every pipe's
// nodes, length, diameter, assumed flow and C, then every loop's signed pipe
// list. The layout itself is reports/assumptions_text.

#include "app/app.hpp"

namespace pna {

// Asks for the destination, then writes the report there.
void AssumptionsReport(App& app);

}  // namespace pna
