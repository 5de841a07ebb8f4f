#pragma once
// The printer seam: a report job opened, fed with bytes and closed. The program
// uses the system's print spooler; tests use a printer that captures the bytes.

#include <string_view>

namespace pna {

class Printer {
  public:
    virtual ~Printer() = default;

    // Starts a job. A printer that cannot take one -> RunTimeError (25 for a fault).
    virtual void Open() = 0;
    // Sends bytes of the open job; a fault -> RunTimeError.
    virtual void Write(std::string_view bytes) = 0;
    // Ends the job; a job the printer did not complete -> RunTimeError.
    virtual void Close() = 0;
    // Ends the job without reporting anything: the error report's way out.
    virtual void Abandon() noexcept = 0;
};

}  // namespace pna
