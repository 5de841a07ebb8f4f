#pragma once
// Utilities > Design Limits: the least and largest pressure head at a node and
// the largest velocity in a pipe, each left blank for no limit.

#include "app/app.hpp"

namespace pna {

// The form with the limits set so far; Continue sets those typed and clears those
// left blank, Cancel or Esc changes nothing. The main screen follows.
void DesignLimitsForm(App& app);

}  // namespace pna
