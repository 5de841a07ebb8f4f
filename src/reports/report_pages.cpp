/*
 * Frames a report's rows with headers, reader stops and form feeds.
 */
#include "reports/report_pages.hpp"

namespace pna {

ReportPages::ReportPages(LineSink& out, const PagingPolicy& paging,
                         std::function<void()> writeHeader)
    : out_(out), paging_(paging), writeHeader_(std::move(writeHeader)) {}

void ReportPages::Start() {
    out_.ClearScreen();
    writeHeader_();
}

void ReportPages::AfterRow(int row) {
    // With 18 rows per page the break follows rows 18, 36 and so on; zero is tested first because
    // it cannot divide.
    if (paging_.rowsPerPage > 0 && row % paging_.rowsPerPage == 0) NewPage();
}

void ReportPages::NewPage() {
    paging_.Wait();
    out_.ClearScreen();
    if (paging_.formFeeds) out_.FormFeedLine();
    writeHeader_();
}

void ReportPages::Finish() {
    paging_.Wait();
    if (paging_.formFeeds) out_.FormFeedLine();
}

}  // namespace pna
