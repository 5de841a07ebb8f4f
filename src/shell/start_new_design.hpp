#pragma once
// Input > Start New Design: units, help, a cleared network and then every form.

#include "app/app.hpp"

namespace pna {

// Each step runs to its end whatever the user did in the one before.
void StartNewDesign(App& app);

}  // namespace pna
