#pragma once
// What every data-entry form shares: its fields, its run with the repaint
// afterwards, and the alert for a count that was never entered.

#include <string>

#include "app/app.hpp"
#include "ui/dialogs.hpp"

namespace pna {

// Appends a field with its label and its value slot.
void AddField(FormRecord& form, std::string label, std::string slot);

// Runs the form and repaints the main screen whatever the answer; true on
// Continue, when the value slots hold the typed texts.
bool RunItemForm(App& app, FormRecord& form);

// True, after telling the user to enter the initial information, when the
// count is 0.
bool NoInitialInformation(App& app, int count);

}  // namespace pna
