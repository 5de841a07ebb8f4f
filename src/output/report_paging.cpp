/*
 * Pairs the open channel with its destination's paging and runs a report writer on both.
 */
#include "output/report_paging.hpp"

#include "ui/main_screen.hpp"

namespace pna {

namespace {
constexpr int kScreenPageRows = 18;
}  // namespace

PagingPolicy PagingFor(ReportChannel& channel) {
    switch (channel.destination()) {
        case DestinationScreen:
            // The wait holds a reference to the channel, so the policy must not outlive it.
            return PagingPolicy{kScreenPageRows, false, [&channel] { channel.WaitKey(); }};
        case DestinationPrinter:
            return PrinterPaging();
        default:
            return FilePaging();
    }
}

void WriteOnChannel(App& app, const ReportWriter& write) {
    write(app.report, PagingFor(app.report));
    // The destination is read before Close ends the report.
    if (app.report.destination() == DestinationScreen) RedrawMainScreen(app);
    app.report.Close();
}

}  // namespace pna
