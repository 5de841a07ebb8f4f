#pragma once
// Output > Flow Data: every pipe with its nodes, size, length, calculated and
// assumed flow and head loss. The layout itself is reports/flow_data_text.

#include "app/app.hpp"
#include "reports/flow_data_text.hpp"

namespace pna {

// Asks for the destination, then writes the report there.
void FlowDataReport(App& app);
// The report on app.report, already open on its destination.
void WriteFlowDataReport(App& app);

}  // namespace pna
