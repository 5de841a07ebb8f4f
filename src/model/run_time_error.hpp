#pragma once
// Run-time failures carry the numeric code by which the user is told about them.

#include <exception>

namespace pna {

enum ErrorCode : int {
    IllegalFunctionCall = 5,  // a mathematical function outside its domain
    Overflow = 6,             // beyond the 32-bit float range, or a 16-bit integer
    OutOfMemory = 7,          // an allocation failed
    SubscriptOutOfRange = 9,  // an index outside a table
    DivisionByZero = 11,
    DeviceTimeout = 24,
    DeviceFault = 25,
    OutOfPaper = 27,
    BadFileNumber = 52,
    FileNotFound = 53,
    DeviceIoError = 57,
    DiskFull = 61,
    InputPastEnd = 62,
    BadFileName = 64,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// Thrown wherever a run-time failure happens; caught only by the command loop's
// error report and by the few commands that handle their own failures.
class RunTimeError : public std::exception {
  public:
    explicit RunTimeError(int code) : code_(code) {}
    int code() const noexcept { return code_; }
    const char* what() const noexcept override { return "PNA run-time error"; }

  private:
    int code_;
};

// The run-time error code for a failed file or device operation (an errno value).
int ErrorCodeFromErrno(int err);

}  // namespace pna
