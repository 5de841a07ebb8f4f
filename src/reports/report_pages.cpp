#include "reports/report_pages.hpp"

#include "reports/destination.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {
constexpr int ScreenPageRows = 18;
constexpr int PrinterPageRows = 55;
}  // namespace

ReportPages::ReportPages(App& app, std::function<void()> writeHeader)
    : app_(app), destination_(app.report.destination()), writeHeader_(std::move(writeHeader)) {}

void ReportPages::Start() {
    NewPage(true);
}

void ReportPages::AfterRow(int row) {
    if ((destination_ == DestinationScreen && row % ScreenPageRows == 0) ||
        (destination_ == DestinationPrinter && row % PrinterPageRows == 0)) {
        NewPage(false);
    }
}

void ReportPages::NewPage(bool first) {
    if (destination_ == DestinationScreen) {
        if (!first) app_.report.WaitKey();
        app_.report.ClearScreen();
    } else if (destination_ == DestinationPrinter && !first) {
        app_.report.FormFeedLine();
    }
    writeHeader_();
}

void ReportPages::Finish() {
    if (destination_ == DestinationScreen) {
        app_.report.WaitKey();
        RedrawMainScreen(app_);
    } else if (destination_ == DestinationPrinter) {
        app_.report.FormFeedLine();
    }
    app_.report.Close();
}

}  // namespace pna
