#pragma once
// Output > Iteration Table: the Hardy Cross passes of the last solve, loop by
// loop. The layout itself is reports/iteration_table_text.

#include "app/app.hpp"

namespace pna {

// Asks for the destination and writes the table the last solve left.
void IterationTableReport(App& app);

}  // namespace pna
