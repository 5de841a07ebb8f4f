#pragma once
// Input > A, C and E: the form of every loop, pipe or node in turn. The count
// is taken when the command starts; a cancelled form goes on to the next item.

#include "app/app.hpp"

namespace pna {

void AllLoopForms(App& app);
void AllPipeForms(App& app);
void AllNodeForms(App& app);

}  // namespace pna
