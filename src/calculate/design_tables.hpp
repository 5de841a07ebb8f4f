#pragma once
// The three design tables as the network fills them: a row per pipe or node
// with its current results in the label and three values to edit, and the
// values written back.

#include <array>

#include "model/network.hpp"
#include "ui/design_table.hpp"

namespace pna {

// What one design table shows and edits: the items, their labels and headers,
// and the three fields the values stand for.
struct DesignTableKind {
    int (*rowCount)(const Network& net);
    DesignTable (*build)(const Network& net);
    // The three values of every row as the network holds them; the labels stay.
    void (*readValues)(const Network& net, DesignTable& table);
    void (*writeBack)(Network& net, const DesignTable& table);
};

// Pipe rows: flows, head losses and slopes; values length, diameter and C. A
// pipe of length 0 makes the slope a division by zero (run-time error 11).
extern const DesignTableKind PipeDesignTable;
// Node rows: inflow and hydraulic grade; values elevation, X and Y.
extern const DesignTableKind NodeLocationTable;
// Node rows: connected pipes and hydraulic grade; values elevation, inflow and
// pressure increase.
extern const DesignTableKind NodeFlowTable;

// The table to show again after "Calculate": built afresh when the network was
// balanced. When the run stopped first, the results on view stay those of the
// analysis they came from and only the values are read again, so that no row
// shows a result no analysis made (an old head loss over a new length).
void RefreshAfterCalculate(const Network& net, const DesignTableKind& kind, bool solved,
                           DesignTable& table);

}  // namespace pna
