#pragma once
// Run-time failures carry the numeric code by which the user is told about them.

#include <exception>

namespace pna {

enum ErrorCode : int {
#define PNA_RUN_TIME_ERROR(code, name, meaning, alert) name = code,
#include "model/run_time_errors.inc"
#undef PNA_RUN_TIME_ERROR
};

// Thrown wherever a run-time failure happens; caught only by the command loop's
// error report and by the few commands that handle their own failures.
class RunTimeError : public std::exception {
  public:
    explicit RunTimeError(ErrorCode code) : code_(code) {}
    ErrorCode code() const noexcept { return code_; }
    const char* what() const noexcept override { return "PNA run-time error"; }

  private:
    ErrorCode code_;
};

// The run-time error code for a failed file or device operation (an errno value).
ErrorCode ErrorCodeFromErrno(int err);

}  // namespace pna
