#pragma once
// A printer for tests: keeps every byte sent, and can be told to fail.

#include <optional>
#include <string>

#include "model/run_time_error.hpp"

#include "printer/printer.hpp"

namespace pna {

class CapturePrinter : public Printer {
  public:
    // From now on Open and Write fail with this run-time code.
    void FailWith(ErrorCode code) { failCode_ = code; }

    void Open() override;
    void Write(std::string_view bytes) override;
    void Close() override;
    void Abandon() noexcept override { open = false; }

    std::string bytes;  // everything written, over all jobs
    int jobs = 0;       // jobs completed by Close
    bool open = false;

  private:
    void FailIfTold() const;

    std::optional<ErrorCode> failCode_;
};

}  // namespace pna
