#pragma once
// The real printer: the system's print spooler, started without a shell, the
// report fed on its standard input. A spooler that is missing, cannot be
// started, stops reading, ends with a failure or has not ended `patience` after
// the job's last byte (it is ended then) is the printer fault (code 25).

#include <sys/types.h>

#include <chrono>
#include <string>

#include "printer/printer.hpp"

namespace pna {

class SpoolerPrinter : public Printer {
  public:
    // A spooler takes a job in far less; one that is still at it is stuck.
    static constexpr std::chrono::milliseconds kPatience{30000};

    // program is looked up on PATH; it gets no arguments.
    explicit SpoolerPrinter(std::string program = "lp",
                            std::chrono::milliseconds patience = kPatience)
        : program_(std::move(program)), patience_(patience) {}
    ~SpoolerPrinter() override { Abandon(); }
    SpoolerPrinter(const SpoolerPrinter&) = delete;
    SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

    void Open() override;
    void Write(std::string_view bytes) override;
    void Close() override;
    void Abandon() noexcept override;

  private:
    // Closes the pipe and waits for the spooler, ending it when it takes longer
    // than its patience; whether it ended well by itself.
    bool Finish() noexcept;

    std::string program_;
    std::chrono::milliseconds patience_;
    pid_t child_ = -1;
    int pipe_ = -1;  // write end of the spooler's standard input
};

}  // namespace pna
