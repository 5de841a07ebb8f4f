#pragma once
// The screen device of the reports: teletype output into the cell screen at
// the console's cursor, 80-column lines, a form feed clears the screen.

#include "reports/line_writer.hpp"

namespace pna {

class Console;

class ScreenLines : public LineWriter {
  public:
    explicit ScreenLines(Console& console) : LineWriter(true), console_(console) {}

    void FormFeedLine() override { ClearScreen(); }
    void ClearScreen() override;
    // Shows the screen and waits for a key.
    void WaitKey();
    // Shows what was written.
    void Close() override;
    void Abandon() noexcept override {}

  protected:
    void Emit(std::string_view bytes) override;
    void EmitLineEnd() override;

  private:
    Console& console_;
};

}  // namespace pna
