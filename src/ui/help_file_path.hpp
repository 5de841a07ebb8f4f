#pragma once
// Where the forms' topic help is read from.

#include <string>

#include "app/app.hpp"

namespace pna {

// HelpFilePath when that file exists, else the copy installed beside the
// program when that one exists, else HelpFilePath (whose opening then fails).
std::string HelpFileToShow(const App& app);

}  // namespace pna
