#pragma once
// Start-up, the command loop and the dispatch of menu picks.

#include "app/app.hpp"

namespace pna {

// Sets the run values, initialises the toolkit, paints the main screen and
// shows the about box.
void StartUp(App& app);

// Waits for menu picks and runs their commands until Exit; every run-time
// failure of a command is reported and the loop starts afresh.
void CommandLoop(App& app);

// Runs the command of the pending menu pick.
void DispatchCommand(App& app);

}  // namespace pna
