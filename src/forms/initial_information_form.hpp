#pragma once
// The first form of a network: names, the three counts and the head at node 1.

#include "app/app.hpp"

namespace pna {

// Input > Initial Information, and the first form of Start New Design.
void InitialInformationForm(App& app);

}  // namespace pna
