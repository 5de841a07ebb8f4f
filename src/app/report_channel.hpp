#pragma once
// The one output channel of the reports: the screen (teletype output into the
// cell screen), the printer (the system's print spooler) or a text file.
// Lines end with CR LF; on the screen and the printer lines are 80 columns.

#include <cstdint>
#include <string>
#include <string_view>

namespace pna {

class Console;
class Printer;

class ReportChannel {
public:
    bool IsOpen() const;
    int destination() const;  // a Destination code, 0 when closed

    void OpenScreen(Console& console);
    void OpenPrinter(Printer& printer);
    void OpenFile(const std::string& path, bool append);

    // A text item; on the screen and printer it starts a new line when it does
    // not fit in the rest of the current one.
    void Text(std::string_view text);
    // A number item: its NumberText and one blank.
    void Number(float value);
    void Number(int16_t value);
    void EndLine();
    // Blanks up to column c - 1 (a new line first when already past it).
    void MoveToColumn(int c);
    // The character 12 and a line end.
    void FormFeedLine();
    void Close();
};

}  // namespace pna
