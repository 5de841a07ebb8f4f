#pragma once
// The page frame of the tabular reports around their own lines: the first
// header on a fresh page, a break with the header again whenever a page is
// full, and the report's end (the reader's last stop, the closing form feed).

#include <functional>

#include "reports/line_sink.hpp"
#include "reports/paging_policy.hpp"

namespace pna {

class ReportPages {
  public:
    // writeHeader writes one page header on out.
    ReportPages(LineSink& out, const PagingPolicy& paging, std::function<void()> writeHeader);

    // The first page header, on a cleared screen.
    void Start();
    // After row `row` (1, 2, ...): a new page when the page is full.
    void AfterRow(int row);
    // The reader's last stop, then the closing form-feed line where pages have them.
    void Finish();

  private:
    void NewPage();

    LineSink& out_;
    const PagingPolicy& paging_;
    std::function<void()> writeHeader_;
};

}  // namespace pna
