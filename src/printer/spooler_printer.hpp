#pragma once
// The real printer: the system's print spooler, started without a shell, the
// report fed on its standard input. A spooler that is missing, cannot be
// started, stops reading or ends with a failure is the printer fault (code 25).

#include <sys/types.h>
#include <string>

#include "printer/printer.hpp"

namespace pna {

class SpoolerPrinter : public Printer {
  public:
    // program is looked up on PATH; it gets no arguments.
    explicit SpoolerPrinter(std::string program = "lp") : program_(std::move(program)) {}
    ~SpoolerPrinter() override { Abandon(); }
    SpoolerPrinter(const SpoolerPrinter&) = delete;
    SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

    void Open() override;
    void Write(std::string_view bytes) override;
    void Close() override;
    void Abandon() noexcept override;

  private:
    // Closes the pipe and waits for the spooler; whether it ended well.
    bool Finish() noexcept;

    std::string program_;
    pid_t child_ = -1;
    int pipe_ = -1;  // write end of the spooler's standard input
};

}  // namespace pna
