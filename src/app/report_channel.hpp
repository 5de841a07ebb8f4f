#pragma once
// The one output channel of the interactive reports: the screen (teletype
// output into the cell screen), the printer (the system's print spooler) or a
// text file, chosen when it is opened. Lines end with CR LF; on the screen and
// the printer lines are 80 columns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "reports/line_writer.hpp"

namespace pna {

class Console;
class Printer;
class ScreenLines;

// Where the channel goes; ChooseDestination answers with one of them.
enum Destination : int {
    DestinationNone = 0,
    DestinationScreen = 1,
    DestinationPrinter = 2,
    DestinationNewFile = 3,
    DestinationAppendFile = 4,
};

class ReportChannel : public LineSink {
  public:
    static constexpr int LineWidth = LineWriter::LineWidth;

    ReportChannel();
    ~ReportChannel() override;
    ReportChannel(const ReportChannel&) = delete;
    ReportChannel& operator=(const ReportChannel&) = delete;

    // Whether the channel is open on a destination.
    bool IsOpen() const { return destination_ != 0; }
    int destination() const { return destination_; }  // a Destination code, 0 when closed
    int Column() const override;

    // Output at the console's cursor.
    void OpenScreen(Console& console);
    // Starts a printer job; a printer fault -> RunTimeError.
    void OpenPrinter(Printer& printer);
    // Creates the file (append: adds to its end); failures -> their file error code.
    void OpenFile(const std::string& path, bool append);

    // The line items of LineSink; on a closed channel -> RunTimeError 52.
    void Text(std::string_view text) override;
    void EndLine() override;
    void MoveToColumn(int c) override;
    void FormFeedLine() override;

    // Screen only (no effect elsewhere): the page break of a screen report.
    void ClearScreen() override;
    // Shows the screen and waits for a key.
    void WaitKey();

    // Ends the output; a device that did not take it all -> RunTimeError.
    void Close();
    // Ends the output without reporting anything: the error report's close.
    void Abandon() noexcept;

  private:
    LineWriter& Lines();
    void Open(std::unique_ptr<LineWriter> lines, int destination);

    int destination_ = 0;
    std::unique_ptr<LineWriter> lines_;
    ScreenLines* screen_ = nullptr;  // lines_ when they go to the screen
};

}  // namespace pna
