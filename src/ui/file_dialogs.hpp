#pragma once
// The two dialogs that name the files the program writes or reads by name.
// Directories are absolute POSIX paths; a directory text ends in "/" only for
// the root.

#include <string>
#include <string_view>

#include "app/app.hpp"

namespace pna {

// Asks for the name of a new file, without extension; the field starts with
// the current directory and a "/". What the user typed, or "" on Esc.
std::string AskFileName(App& app);

// The typed name with the caller's extension. A name that ends in "/" names no
// file (accepting the pre-filled directory unchanged) -> code 64.
std::string NameWithExtension(const std::string& typed, std::string_view extension);

// Tells the user that the current directory no longer exists (it was removed
// while the program ran in it): there is none to propose.
void ShowDirectoryGone(App& app);

// Asks for a directory, lists its regular, non-hidden files that match the
// wildcard pattern (case-insensitive, sorted by name) and returns the full name
// of the one picked, or "". Never reports a failure; the current directory is
// the same afterwards (when it no longer exists, the user is told so, no
// directory is proposed, and a directory searched stays the current one).
std::string ChooseFile(App& app, std::string_view pattern);

}  // namespace pna
