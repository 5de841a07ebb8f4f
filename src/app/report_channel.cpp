/*
 * Passes report output to a single owned line writer. Each opener abandons the previous writer
 * before building the next, and the line calls reach the current one through Lines(), which throws
 * while none is held. screen_ is a second, non-owning pointer to that writer for the screen-only
 * calls, so it is cleared whenever lines_ is.
 */
#include "app/report_channel.hpp"

#include "app/screen_lines.hpp"
#include "model/run_time_error.hpp"
#include "reports/file_lines.hpp"
#include "reports/printer_lines.hpp"

namespace pna {

ReportChannel::ReportChannel() = default;

ReportChannel::~ReportChannel() {
    Abandon();
}

int ReportChannel::Column() const {
    return lines_ ? lines_->Column() : 0;
}

void ReportChannel::OpenScreen(Console& console) {
    Abandon();
    auto screen = std::make_unique<ScreenLines>(console);
    screen_ = screen.get();
    Open(std::move(screen), DestinationScreen);
}

void ReportChannel::OpenPrinter(Printer& printer) {
    Abandon();
    Open(std::make_unique<PrinterLines>(printer), DestinationPrinter);
}

void ReportChannel::OpenFile(const std::string& path, bool append) {
    // Abandoning first means that if the FileLines constructor throws, the channel is left closed,
    // not still on its old destination.
    Abandon();
    Open(std::make_unique<FileLines>(path, append),
         append ? DestinationAppendFile : DestinationNewFile);
}

void ReportChannel::Open(std::unique_ptr<LineWriter> lines, int destination) {
    lines_ = std::move(lines);
    destination_ = destination;
}

void ReportChannel::Text(std::string_view text) {
    Lines().Text(text);
}

void ReportChannel::EndLine() {
    Lines().EndLine();
}

void ReportChannel::MoveToColumn(int c) {
    Lines().MoveToColumn(c);
}

void ReportChannel::FormFeedLine() {
    Lines().FormFeedLine();
}

void ReportChannel::ClearScreen() {
    if (screen_) screen_->ClearScreen();
}

void ReportChannel::WaitKey() {
    if (screen_) screen_->WaitKey();
}

void ReportChannel::Close() {
    // The writer is moved out and the members reset first, so a throwing Close still leaves the
    // channel closed and the writer destroyed.
    const std::unique_ptr<LineWriter> lines = std::move(lines_);
    destination_ = 0;
    screen_ = nullptr;
    if (lines) lines->Close();
}

void ReportChannel::Abandon() noexcept {
    if (lines_) lines_->Abandon();
    lines_.reset();
    destination_ = 0;
    screen_ = nullptr;
}

LineWriter& ReportChannel::Lines() {
    if (!lines_) throw RunTimeError(BadFileNumber);
    return *lines_;
}

}  // namespace pna
