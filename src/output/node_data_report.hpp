#pragma once
// Output > Node Data: every node with its elevation, pressure head, total head
// and the pipes joined to it. The layout itself is reports/node_data_text.

#include "app/app.hpp"
#include "reports/node_data_text.hpp"

namespace pna {

// Asks for the destination, then writes the report there.
void NodeDataReport(App& app);
// The report on app.report, already open on its destination.
void WriteNodeDataReport(App& app);

}  // namespace pna
