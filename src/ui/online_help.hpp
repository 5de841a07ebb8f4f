#pragma once
// The built-in help: a list of topics, each one or two fixed pages.

#include "app/app.hpp"

namespace pna {

// Utilities > "Online Help Function     ", also a step of Start New Design.
void ShowHelp(App& app);

}  // namespace pna
