/*
 * Works out the node rows before asking for a destination, so a failure there leaves the channel
 * unopened, then hands the finished rows to the writer.
 */
#include "output/node_balance_report.hpp"

#include "output/destination.hpp"
#include "output/report_paging.hpp"
#include "reports/node_balance_text.hpp"

namespace pna {

void NodeBalanceReport(App& app) {
    const std::vector<NodeBalance> nodes = NodeBalanceRows(app.net);
    if (ChooseDestination(app) == DestinationNone) return;
    WriteOnChannel(app, [&](LineSink& out, const PagingPolicy& paging) {
        WriteNodeBalanceReport(nodes, out, paging);
    });
}

}  // namespace pna
