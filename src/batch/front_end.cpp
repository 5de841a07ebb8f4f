#include "batch/front_end.hpp"

#include <iostream>
#include <string>

#include "batch/batch_run.hpp"

namespace pna {

namespace {
constexpr int kUsageErrorStatus = 2;
constexpr int kWriteErrorStatus = 1;

// The text on standard output; a full disk or a closed pipe there is a failure,
// not the success it would pass for.
int Printed(const std::string& text) {
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "pna: cannot write to standard output\n";
    return kWriteErrorStatus;
}
}  // namespace

int RunCommandLine(const CommandLine& command) {
    switch (command.action) {
        case CommandAction::Batch:
            return RunBatch(command.batch, std::cerr, std::cout);
        case CommandAction::Help:
            return Printed(UsageText());
        case CommandAction::Version:
            return Printed(VersionText());
        case CommandAction::UsageError:
        case CommandAction::Interactive:  // main starts the full-screen program itself
            break;
    }
    std::cerr << "pna: " << command.error << '\n' << UsageText();
    return kUsageErrorStatus;
}

}  // namespace pna
