#pragma once
// The assumptions report's fixed text layout: the pipes' input data under a
// unit line, then every loop's signed pipe list. No page breaks: on the screen
// the report stops once after the pipes and once at its end.

#include "model/network.hpp"
#include "reports/line_sink.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

// The whole report on out; the sink stays open.
void WriteAssumptionsReport(const Network& net, LineSink& out, const PagingPolicy& paging);

}  // namespace pna
