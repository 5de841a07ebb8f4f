#pragma once
// The node data report's fixed text layout: page header, one template line
// per node with its connected pipes.

#include "model/network.hpp"
#include "reports/line_sink.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

// The whole report on out, paged as paging says; the sink stays open.
void WriteNodeDataReport(const Network& net, LineSink& out, const PagingPolicy& paging);

}  // namespace pna
