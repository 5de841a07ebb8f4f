/*
 * Offers the flow listing in two steps: one function asks for the destination, the other writes to
 * a channel already open.
 */
#include "output/flow_data_report.hpp"

#include "output/destination.hpp"
#include "output/report_paging.hpp"

namespace pna {

void FlowDataReport(App& app) {
    if (ChooseDestination(app) != DestinationNone) WriteFlowDataReport(app);
}

void WriteFlowDataReport(App& app) {
    WriteOnChannel(app, [&](LineSink& out, const PagingPolicy& paging) {
        WriteFlowDataReport(app.net, out, paging);
    });
}

}  // namespace pna
