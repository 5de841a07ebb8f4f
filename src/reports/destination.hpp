#pragma once
// Where a report goes: the chooser that opens the report channel.

#include "app/app.hpp"

namespace pna {

enum Destination : int {
    DestinationNone = 0,
    DestinationScreen = 1,
    DestinationPrinter = 2,
    DestinationNewFile = 3,
    DestinationAppendFile = 4,
};

// Asks where the report goes and opens app.report there; DestinationNone when
// nothing was opened.
int ChooseDestination(App& app);

}  // namespace pna
