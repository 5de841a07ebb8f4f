#pragma once
// Where a report goes: the chooser that opens the report channel.

#include "app/app.hpp"
#include "app/report_channel.hpp"

namespace pna {

// Asks where the report goes and opens app.report there; a Destination code,
// DestinationNone when nothing was opened.
int ChooseDestination(App& app);

}  // namespace pna
