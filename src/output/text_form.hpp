#pragma once
// The Order menu's text forms, copied line by line to a chosen destination, and
// the printer's form feed.

#include <string>

#include "app/app.hpp"

namespace pna {

// Writes the text file to the destination the user chooses; on the screen it
// waits for a key after line 19, every 20 lines after that, and at the end.
// The file is looked for in the current directory, then beside the program;
// a missing file -> code 53.
void PrintTextForm(App& app, const std::string& fileName);

// Order > Print Order Form and Print About Form.
void PrintOrderForm(App& app);
void PrintAboutForm(App& app);

// Utilities > Send Form Feed to Printer: one form feed line as a printer job.
void SendFormFeedToPrinter(App& app);

}  // namespace pna
