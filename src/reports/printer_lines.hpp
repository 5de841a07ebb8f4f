#pragma once
// A printer job: 80-column lines ended by CR LF, fed to the printer as written.

#include "printer/printer.hpp"
#include "reports/line_writer.hpp"

namespace pna {

class PrinterLines : public LineWriter {
  public:
    // Starts the job; a printer fault -> RunTimeError.
    explicit PrinterLines(Printer& printer);
    ~PrinterLines() override { Abandon(); }

    // Ends the job; a job the printer did not complete -> RunTimeError.
    void Close() override;
    void Abandon() noexcept override;

  protected:
    void Emit(std::string_view bytes) override;

  private:
    Printer* printer_;  // null once the job is ended
};

}  // namespace pna
