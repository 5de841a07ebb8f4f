#pragma once
// The grid editor behind the design routines: one row per pipe or node, a
// read-only description and three numbers edited in place.

#include <array>
#include <string>
#include <vector>

#include "app/app.hpp"

namespace pna {

struct DesignRow {
    std::string label;  // the row's fixed part, built by the caller
    std::array<float, 3> values{};
};

struct DesignTable {
    std::string header1;
    std::string header2;
    std::vector<DesignRow> rows;  // rows[0] is row 1; up to MaxPipes
};

enum DesignTableResult : int {
    DesignCancelled = 0,
    DesignCalculate = 1,
    DesignContinue = -1,
};

// Shows the table (16 rows at most, scrolling) and lets the user edit the
// current row's three values until "Calculate", "Continue" or "Cancel" (Esc).
// Every row left was stored on leaving it; "Calculate" and "Continue" store
// the current row too, "Cancel" drops its typing and repaints the main screen.
// A typed value beyond the float range is run-time error 6. An empty table
// shows nothing and is cancelled.
DesignTableResult EditDesignTable(App& app, DesignTable& table);

}  // namespace pna
