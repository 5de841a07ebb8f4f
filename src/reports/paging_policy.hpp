#pragma once
// How a report is cut into pages and where it stops for its reader. Files run
// on in one page; the printer breaks every 55 rows with a form-feed line; the
// screen (its policy comes from the UI side) breaks every 18 rows after a key.

#include <functional>

namespace pna {

struct PagingPolicy {
    int rowsPerPage = 0;     // rows between page breaks; 0: one page, its header once
    bool formFeeds = false;  // a form-feed line at each page break and at the report's end
    std::function<void()> waitForReader;  // the screen's key wait; empty: no stops

    // Stops for the reader where there is one.
    void Wait() const;
};

PagingPolicy FilePaging();
PagingPolicy PrinterPaging();

}  // namespace pna
