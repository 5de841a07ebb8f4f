#pragma once
// The form of one loop: how many pipes it has, then its signed pipe numbers.

#include "app/app.hpp"

namespace pna {

// Fields of one loop form; a longer loop is entered over several forms.
inline constexpr int LoopFieldsPerForm = 10;

// Edits loop `loop`. With no loop count entered it only says so; a loop beyond
// the table is run-time error 9 before anything is shown.
void LoopForm(App& app, int loop);

}  // namespace pna
