/*
 * Passes finished line bytes to a printer job that is open from construction until Close or
 * Abandon.
 */
#include "reports/printer_lines.hpp"

#include "model/run_time_error.hpp"

namespace pna {

PrinterLines::PrinterLines(Printer& printer) : LineWriter(true), printer_(&printer) {
    printer.Open();
}

void PrinterLines::Close() {
    Printer* printer = printer_;
    // Cleared before the call, so that if Close throws, the destructor does not abandon the job
    // again.
    printer_ = nullptr;
    if (printer) printer->Close();
}

void PrinterLines::Abandon() noexcept {
    if (printer_) printer_->Abandon();
    printer_ = nullptr;
}

void PrinterLines::Emit(std::string_view bytes) {
    if (!printer_) throw RunTimeError(BadFileNumber);
    printer_->Write(bytes);
}

}  // namespace pna
