#pragma once
// Input > B, D and F: pick one loop, pipe or node from a paged list and edit it.

#include "app/app.hpp"

namespace pna {

void ChooseLoopToEdit(App& app);
void ChoosePipeToEdit(App& app);
void ChooseNodeToEdit(App& app);

}  // namespace pna
