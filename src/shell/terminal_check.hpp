#pragma once
// What the interactive program needs before it takes over the terminal.

namespace pna {

// Whether standard input is a terminal the program can read keys from; when it
// is not, says so on standard error (the program then ends with a failure
// status instead of waiting on input that cannot come).
bool InputIsTerminal();

}  // namespace pna
