#pragma once
// The program-wide failure handler: one alert, then back to a known state.

#include <string>

#include "app/app.hpp"
#include "format/run_time_error_message.hpp"

namespace pna {

// Closes every open file and device, returns the console to text mode, shows the
// failure's message, repaints the main screen and enables the menu bar. The
// command loop then starts afresh.
void ReportRunTimeError(App& app, ErrorCode code);

}  // namespace pna
