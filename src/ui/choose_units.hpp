#pragma once
// Utilities > "Choose Units", also the first step of Start New Design.

#include "app/app.hpp"

namespace pna {

// Asks English or Metric and converts the stored data when the system really
// changes. Returns whether data was converted.
bool ChooseUnits(App& app);

}  // namespace pna
