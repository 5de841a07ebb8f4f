#pragma once
// The status line under the 80 x 25 screen of a taller terminal: the design's
// file, the unit system, the last solve, the results outside the design limits.

#include <string>

#include "app/app.hpp"

namespace pna {

// 80 characters, "F10 menu" at the right end.
std::string StatusLineText(const App& app);

}  // namespace pna
