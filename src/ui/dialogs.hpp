#pragma once
// The program's own dialogs on the toolkit: the data-entry form, the two list
// choosers, the one-line question box and the forms' topic help.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.hpp"

namespace pna {

struct FormRecord {
    std::string title;                   // shown as 55 characters, blank-padded
    int16_t fieldCount = 0;              // 0 to 10
    std::array<std::string, 12> labels;  // slots 1-11, shown as 30 characters
    std::array<std::string, 11> values;  // slots 1-10, at least 9 characters after a run
};

enum class FormResult : int {
    Continued = -1,  // the value slots hold the typed texts
    Cancelled = 0,   // Cancel or Esc: the slots unchanged
};

// How the form ended. After Continue window 1 stays open: every caller
// repaints the main screen at once. Values open stripped of blanks at both
// ends; "Help" shows the help file (see HelpFileToShow). A fieldCount outside
// 0..10 is code 9.
FormResult RunForm(App& app, FormRecord& form);

// list[0] is entry 1. Returns the chosen entry's number (1-based), 0 when cancelled
// (and for an empty list). More than 17 entries do not fit: they go to
// ChooseFromPages.
int ChooseFromList(App& app, int count, const std::vector<std::string>& list,
                   std::string_view title);
// As ChooseFromList, for any count: pages of 15 with Next and Previous.
int ChooseFromPages(App& app, int count, const std::vector<std::string>& list,
                    std::string_view title);

// The text in the box when accepted, "" on Esc.
std::string AskText(App& app, std::string_view defaultText, std::string_view prompt);

// Lets the user pick a topic of the help file at path and shows it. A file that
// cannot be read throws RunTimeError with its file error's code (53 missing),
// an eleventh topic code 9, reading past the file's end code 62.
void ShowHelpFile(App& app, const std::string& path);

}  // namespace pna
