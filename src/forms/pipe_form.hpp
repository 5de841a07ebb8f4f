#pragma once
// The form of one pipe: its end nodes, length, diameter, assumed flow and C.

#include "app/app.hpp"

namespace pna {

// Edits pipe `pipe`. With no pipe count entered it only says so; a pipe beyond
// the table is run-time error 9 before anything is shown.
void PipeForm(App& app, int pipe);

}  // namespace pna
