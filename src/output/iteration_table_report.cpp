/*
 * Prints the iteration table as app.iterations holds it, without solving again, once the user has
 * picked a destination that could be opened.
 */
#include "output/iteration_table_report.hpp"

#include "output/destination.hpp"
#include "output/report_paging.hpp"
#include "reports/iteration_table_text.hpp"

namespace pna {

void IterationTableReport(App& app) {
    if (ChooseDestination(app) == DestinationNone) return;
    WriteOnChannel(app, [&](LineSink& out, const PagingPolicy& paging) {
        WriteIterationTable(app.iterations.table(), app.net, out, paging);
    });
}

}  // namespace pna
