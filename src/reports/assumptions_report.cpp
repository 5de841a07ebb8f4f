/*
 * Asks for a destination, then prints the assumptions on the channel opened there; choosing none
 * ends the report before anything is written.
 */
#include "reports/assumptions_report.hpp"

#include "reports/destination.hpp"
#include "reports/report_paging.hpp"
#include "reportwriters/assumptions_text.hpp"

namespace pna {

void AssumptionsReport(App& app) {
    if (ChooseDestination(app) == DestinationNone) return;
    WriteOnChannel(app, [&](LineSink& out, const PagingPolicy& paging) {
        WriteAssumptionsReport(app.net, out, paging);
    });
}

}  // namespace pna
