#pragma once
// Where a text report's lines go: a file, the printer, or (on the UI side) the
// screen. The reports write items and line ends; the sink knows its width.

#include <cstdint>
#include <string_view>

namespace pna {

class LineSink {
  public:
    virtual ~LineSink() = default;

    // A text item; where lines have a width it starts a new line when it does
    // not fit in the rest of the current one.
    virtual void Text(std::string_view text) = 0;
    // Ends the current line.
    virtual void EndLine() = 0;
    // Blanks up to column c - 1 (a new line first when already past it).
    virtual void MoveToColumn(int c) = 0;
    // The character 12 and a line end; on the screen the character clears it.
    virtual void FormFeedLine() = 0;
    // A fresh screen page; sinks without a screen have nothing to clear.
    virtual void ClearScreen() {}
    // Characters already on the current line.
    virtual int Column() const = 0;

    // A text item, then the end of its line.
    void Line(std::string_view text);
    // A number item: its NumberText and one blank.
    void Number(float value);
    void Number(int16_t value);
};

}  // namespace pna
