#pragma once
// The pipe and loop forms as the repairs an analysis on the screen offers.

#include "forms/loop_form.hpp"
#include "forms/pipe_form.hpp"
#include "ui/analysis_screen.hpp"

namespace pna {

inline RepairForms PipeAndLoopForms() {
    return {.pipe = PipeForm, .loop = LoopForm};
}

}  // namespace pna
