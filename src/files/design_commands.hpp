#pragma once
// Utilities > Save a Design File and Retrieve A Design File.

#include "app/app.hpp"

namespace pna {

// Asks for a name and writes the network to name + ".pna". Failures go to the
// error report; a design of that name is replaced only by a complete file.
void SaveDesign(App& app);

// Lets the user choose a ".pna" file and reads it into the network. Any failure
// shows one alert and leaves the network as it was; otherwise (a cancelled
// chooser too) the unit labels and constants follow the file's unit system.
void RetrieveDesign(App& app);

}  // namespace pna
