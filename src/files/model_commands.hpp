#pragma once
// Utilities > Import EPANET File, Export EPANET File and Pipe Lengths.

#include "app/app.hpp"

namespace pna {

// Lets the user choose a ".inp" file and makes it the design (the names of the
// engineer and project kept), with its loops found from the plan and balanced
// starting flows, then tells what was read over and how the items were numbered.
// A file PNA cannot hold gets one alert naming the file, line, section and item,
// and the network stays as it was.
void ImportModel(App& app);

// Asks for a name and writes the design to name + ".inp". A pipe without a length
// gets an alert; a failing write goes to the error report, any file of that name
// replaced only by a complete one.
void ExportModel(App& app);

// Shows the design's setting "pipe lengths: as entered | from the plan" and lets
// the user change it.
void ChoosePipeLengths(App& app);

}  // namespace pna
