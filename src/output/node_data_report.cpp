/*
 * Offers the node listing in two steps: one function asks for the destination, the other writes to
 * a channel already open.
 */
#include "output/node_data_report.hpp"

#include "output/destination.hpp"
#include "output/report_paging.hpp"

namespace pna {

void NodeDataReport(App& app) {
    if (ChooseDestination(app) != DestinationNone) WriteNodeDataReport(app);
}

void WriteNodeDataReport(App& app) {
    WriteOnChannel(app, [&](LineSink& out, const PagingPolicy& paging) {
        WriteNodeDataReport(app.net, out, paging);
    });
}

}  // namespace pna
