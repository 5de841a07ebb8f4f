/*
 * Appends what is written to one buffer that Open does not clear, so several jobs run together;
 * Close counts only an open job.
 */
#include "support/capture_printer.hpp"

namespace pna {

void CapturePrinter::FailIfTold() const {
    if (failCode_) throw RunTimeError(*failCode_);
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
