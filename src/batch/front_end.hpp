#pragma once
// What the program does for arguments other than none: the batch run, the help
// and version texts, and a usage error.

#include "batch/command_line.hpp"

namespace pna {

// The exit status: the batch run's, 0 for --help and --version, 2 for a usage
// error (its reason and the usage on standard error).
int RunCommandLine(const CommandLine& command);

}  // namespace pna
