/*
 * Asks for a destination and, once one is open, passes the network to the layout code through
 * WriteOnChannel, which also closes the channel.
 */
#include "output/assumptions_report.hpp"

#include "output/destination.hpp"
#include "output/report_paging.hpp"
#include "reports/assumptions_text.hpp"

namespace pna {

void AssumptionsReport(App& app) {
    if (ChooseDestination(app) == DestinationNone) return;
    WriteOnChannel(app, [&](LineSink& out, const PagingPolicy& paging) {
        WriteAssumptionsReport(app.net, out, paging);
    });
}

}  // namespace pna
