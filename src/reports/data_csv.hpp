#pragma once
// The flow and node data as CSV: one header record with the units, one record
// per pipe or node, every float at full precision (the shortest text that reads
// back as the same float), records ended by CR LF. A design with IDs (an
// imported model) has an "id" column after the number.

#include <ostream>

#include "model/network.hpp"

namespace pna {

// Pipe, From Node, To Node, Diameter, Length, Calculated Flow, Assumed Flow, Headloss.
void WriteFlowDataCsv(const Network& net, std::ostream& out);
// Node, Elevation, Press Head, Total Head, Connected Pipes (blank-separated in one field).
void WriteNodeDataCsv(const Network& net, std::ostream& out);

}  // namespace pna
