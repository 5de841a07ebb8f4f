#include "app/report_channel.hpp"

#include <cerrno>

#include "app/printer.hpp"
#include "model/run_time_error.hpp"
#include "format/number_text.hpp"
#include "toolkit/console.hpp"

namespace pna {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFormFeed = 12;

[[noreturn]] void ThrowFileError() {
    throw RunTimeError(ErrorCodeFromErrno(errno));
}

}  // namespace

void ReportChannel::OpenScreen(Console& console) {
    Abandon();
    console_ = &console;
    destination_ = DestinationScreen;
}

void ReportChannel::OpenPrinter(Printer& printer) {
    Abandon();
    printer.Open();
    printer_ = &printer;
    destination_ = DestinationPrinter;
}

void ReportChannel::OpenFile(const std::string& path, bool append) {
    Abandon();
    file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
    // Both modes create a missing file, so a missing directory is "path not found".
    if (!file_ && errno == ENOENT) throw RunTimeError(PathNotFound);
    if (!file_) ThrowFileError();
    destination_ = append ? DestinationAppendFile : DestinationNewFile;
}

void ReportChannel::Text(std::string_view text) {
    const bool fits = column_ + static_cast<int>(text.size()) <= LineWidth;
    if (Wraps() && column_ > 0 && !fits) EndLine();
    Put(text);
}

void ReportChannel::Number(float value) {
    Text(NumberText(value) + " ");
}

void ReportChannel::Number(int16_t value) {
    Text(NumberText(value) + " ");
}

void ReportChannel::EndLine() {
    EmitLineEnd();
    column_ = 0;
}

void ReportChannel::MoveToColumn(int c) {
    if (column_ > c - 1) EndLine();
    if (column_ < c - 1) Put(std::string(static_cast<size_t>(c - 1 - column_), ' '));
}

void ReportChannel::FormFeedLine() {
    if (destination_ == DestinationScreen) {
        ClearScreen();
        return;
    }
    Emit(std::string_view(&kFormFeed, 1));
    EndLine();
}

void ReportChannel::ClearScreen() {
    if (destination_ != DestinationScreen) return;
    console_->Cls();
    column_ = 0;
}

void ReportChannel::WaitKey() {
    if (destination_ == DestinationScreen) console_->WaitKey();
}

void ReportChannel::Close() {
    if (printer_) {
        Printer& printer = *printer_;
        Reset();
        printer.Close();
    } else if (file_) {
        std::FILE* file = file_;
        Reset();
        if (std::fclose(file) != 0) ThrowFileError();
    } else {
        if (console_) console_->Flush();
        Reset();
    }
}

void ReportChannel::Abandon() noexcept {
    if (printer_) printer_->Abandon();
    if (file_) std::fclose(file_);
    Reset();
}

void ReportChannel::Reset() {
    destination_ = 0;
    column_ = 0;
    console_ = nullptr;
    printer_ = nullptr;
    file_ = nullptr;
}

bool ReportChannel::Wraps() const {
    return destination_ == DestinationScreen || destination_ == DestinationPrinter;
}

void ReportChannel::Put(std::string_view bytes) {
    while (!bytes.empty()) {
        if (Wraps() && column_ == LineWidth) EndLine();
        const size_t room = Wraps() ? static_cast<size_t>(LineWidth - column_) : bytes.size();
        const std::string_view piece = bytes.substr(0, room);
        Emit(piece);
        column_ += static_cast<int>(piece.size());
        bytes.remove_prefix(piece.size());
    }
}

void ReportChannel::Emit(std::string_view bytes) {
    switch (destination_) {
        case DestinationScreen:
            console_->Print(bytes);
            return;
        case DestinationPrinter:
            printer_->Write(bytes);
            return;
        case DestinationNewFile:
        case DestinationAppendFile:
            if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ThrowFileError();
            return;
        default:
            throw RunTimeError(BadFileNumber);
    }
}

void ReportChannel::EmitLineEnd() {
    if (destination_ == DestinationScreen) {
        console_->NewLine();
    } else {
        Emit(kLineEnd);
    }
}

}  // namespace pna
