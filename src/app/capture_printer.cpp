/*
 * Collects printed text in memory and counts a job when an open printer closes; a nonzero
 * failCode_ makes Open and Write throw it.
 */
#include "app/capture_printer.hpp"

#include "model/run_time_error.hpp"

namespace pna {

void CapturePrinter::FailIfTold() const {
    if (failCode_ != 0) throw RunTimeError(failCode_);
}

void CapturePrinter::Open() {
    FailIfTold();
    open = true;
}

void CapturePrinter::Write(std::string_view text) {
    if (!open) throw RunTimeError(BadFileNumber);
    FailIfTold();
    bytes += text;
}

void CapturePrinter::Close() {
    if (!open) return;
    open = false;
    ++jobs;
}

}  // namespace pna
