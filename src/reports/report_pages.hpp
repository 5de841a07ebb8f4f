#pragma once
// The page frame every text report follows around its own lines: a cleared
// screen, page breaks every 18 rows on the screen (after a key) or 55 on the
// printer (after a form-feed line), none in files, and the report's end.

#include <functional>

#include "app/app.hpp"

namespace pna {

class ReportPages {
  public:
    // app.report is open on its destination; writeHeader writes one page header.
    ReportPages(App& app, std::function<void()> writeHeader);

    // The first page header, on a cleared screen.
    void Start();
    // After row `row` (1, 2, ...): a new page when the page is full.
    void AfterRow(int row);
    // On the screen a key, then the main screen; on the printer a form-feed
    // line; then the channel is closed.
    void Finish();

  private:
    void NewPage(bool first);

    App& app_;
    int destination_;
    std::function<void()> writeHeader_;
};

}  // namespace pna
