#pragma once
// The words of a run-time failure, for whoever tells the user of it: the alert of
// the full-screen program and the error line of a batch run.

#include <string>

namespace pna {

// The message the user sees for a failure code.
std::string RunTimeErrorMessage(int code);

}  // namespace pna
