#pragma once
// The one output channel of the reports: the screen (teletype output into the
// cell screen), the printer (the system's print spooler) or a text file.
// Lines end with CR LF; on the screen and the printer lines are 80 columns.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pna {

class Console;
class Printer;

// Where the channel goes; ChooseDestination answers with one of them.
enum Destination : int {
    DestinationNone = 0,
    DestinationScreen = 1,
    DestinationPrinter = 2,
    DestinationNewFile = 3,
    DestinationAppendFile = 4,
};

class ReportChannel {
  public:
    static constexpr int LineWidth = 80;  // of the screen and the printer

    ReportChannel() = default;
    ~ReportChannel() { Abandon(); }
    ReportChannel(const ReportChannel&) = delete;
    ReportChannel& operator=(const ReportChannel&) = delete;

    // Whether the channel is open on a destination.
    bool IsOpen() const { return destination_ != 0; }
    int destination() const { return destination_; }  // a Destination code, 0 when closed
    // Characters already on the current line.
    int Column() const { return column_; }

    // Output at the console's cursor.
    void OpenScreen(Console& console);
    // Starts a printer job; a printer fault -> RunTimeError.
    void OpenPrinter(Printer& printer);
    // Creates the file (append: adds to its end); failures -> their file error code.
    void OpenFile(const std::string& path, bool append);

    // A text item; on the screen and printer it starts a new line when it does
    // not fit in the rest of the current one.
    void Text(std::string_view text);
    // A number item: its NumberText and one blank.
    void Number(float value);
    void Number(int16_t value);
    // Ends the current line (CR LF in files and on the printer).
    void EndLine();
    // Blanks up to column c - 1 (a new line first when already past it).
    void MoveToColumn(int c);
    // The character 12 and a line end; on the screen the character clears it.
    void FormFeedLine();

    // Screen only (no effect elsewhere): the page break of a screen report.
    void ClearScreen();
    // Shows the screen and waits for a key.
    void WaitKey();

    // Ends the output; a device that did not take it all -> RunTimeError.
    void Close();
    // Ends the output without reporting anything: the error report's close.
    void Abandon() noexcept;

  private:
    bool Wraps() const;
    // Bytes of the current line; on the screen and printer a line that reaches
    // column 80 goes on in the next one.
    void Put(std::string_view bytes);
    void Emit(std::string_view bytes);
    void EmitLineEnd();
    void Reset();

    int destination_ = 0;
    int column_ = 0;
    Console* console_ = nullptr;
    Printer* printer_ = nullptr;
    std::FILE* file_ = nullptr;
};

}  // namespace pna
