#pragma once
// The commands that belong to the shell itself.

#include "app/app.hpp"

namespace pna {

// Utilities > Exit (also Ctrl-X): ends the program without a question.
void RequestExit(App& app);

}  // namespace pna
