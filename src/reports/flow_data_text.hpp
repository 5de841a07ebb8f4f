#pragma once
// The flow data report's fixed text layout: page header, the underline under
// the first header, one template line per pipe.

#include "model/network.hpp"
#include "reports/line_sink.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

// The whole report on out, paged as paging says; the sink stays open.
void WriteFlowDataReport(const Network& net, LineSink& out, const PagingPolicy& paging);

}  // namespace pna
