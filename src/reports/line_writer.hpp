#pragma once
// The line rules every device shares: items one after another, the column
// count, and on the 80-column devices (screen, printer) the wrap. A device
// gives only the bytes' way out and how it ends.

#include <string_view>

#include "reports/line_sink.hpp"

namespace pna {

class LineWriter : public LineSink {
  public:
    static constexpr int LineWidth = 80;  // of the screen and the printer

    // A writer owns its device's output: one writer, one job or file.
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void Text(std::string_view text) override;
    void EndLine() override;
    void MoveToColumn(int c) override;
    void FormFeedLine() override;
    int Column() const override { return column_; }

    // Ends the output; a device that did not take it all -> RunTimeError.
    virtual void Close() = 0;
    // Ends the output without reporting anything: the error report's close.
    virtual void Abandon() noexcept = 0;

  protected:
    // wraps: lines are LineWidth columns; otherwise they have no limit.
    explicit LineWriter(bool wraps) : wraps_(wraps) {}

    virtual void Emit(std::string_view bytes) = 0;
    // CR LF, as in every text file of the program; the screen moves its cursor.
    virtual void EmitLineEnd();
    // The device started a new line of its own (the screen's clear).
    void RestartLine() { column_ = 0; }

  private:
    // Bytes of the current line; a wrapping line that reaches its last column
    // goes on in the next one.
    void Put(std::string_view bytes);

    bool wraps_;
    int column_ = 0;
};

}  // namespace pna
