#pragma once
// Calculate > Clear Data.

#include "app/app.hpp"

namespace pna {

// Erases the network after a warning (none when empty).
void ClearNetwork(App& app);

}  // namespace pna
