#pragma once
// The commands that belong to the shell itself.

#include "app/app.hpp"

namespace pna {

// Utilities > Exit (also Ctrl-X): ends the program without a question.
void RequestExit(App& app);

// Calculate > Clear Data: erases the network after a warning (none when empty).
void ClearNetwork(App& app);

}  // namespace pna
