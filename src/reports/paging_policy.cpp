#include "reports/paging_policy.hpp"

namespace pna {

namespace {
constexpr int PrinterPageRows = 55;
}  // namespace

void PagingPolicy::Wait() const {
    if (waitForReader) waitForReader();
}

PagingPolicy FilePaging() {
    return PagingPolicy{};
}

PagingPolicy PrinterPaging() {
    return PagingPolicy{PrinterPageRows, true, {}};
}

}  // namespace pna
