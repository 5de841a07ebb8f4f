#pragma once
// The words of a run-time failure, for whoever tells the user of it: the alert of
// the full-screen program and the error line of a batch run.

#include <string>

namespace pna {

// The message the user sees for a failure code.
std::string RunTimeErrorMessage(int code);

// What a failure code stands for, in a few plain words ("file not found"), for a
// reader without the alert's context; empty for a code without a meaning of its own.
std::string RunTimeErrorMeaning(int code);

}  // namespace pna
