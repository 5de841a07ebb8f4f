/*
 * Supplies the file and printer policies, and lets callers wait without checking whether there is
 * a reader.
 */
#include "reports/paging_policy.hpp"

namespace pna {

namespace {
constexpr int kPrinterPageRows = 55;
}  // namespace

void PagingPolicy::Wait() const {
    if (waitForReader) waitForReader();
}

PagingPolicy FilePaging() {
    return PagingPolicy{};
}

PagingPolicy PrinterPaging() {
    return PagingPolicy{kPrinterPageRows, true, {}};
}

}  // namespace pna
