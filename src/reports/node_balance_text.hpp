#pragma once
// The node balance report's fixed text layout: one block per node with its
// pipes' signed flows and the totals. On the screen each node is a page of
// its own; the printer and files run on without breaks.

#include <vector>

#include "reports/line_sink.hpp"
#include "reports/node_balance_rows.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

// The whole report on out; the sink stays open.
void WriteNodeBalanceReport(const std::vector<NodeBalance>& nodes, LineSink& out,
                            const PagingPolicy& paging);

}  // namespace pna
