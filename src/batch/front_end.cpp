#include "batch/front_end.hpp"

#include <iostream>

#include "batch/batch_run.hpp"

namespace pna {

namespace {
constexpr int kUsageErrorStatus = 2;
}  // namespace

int RunCommandLine(const CommandLine& command) {
    switch (command.action) {
        case CommandAction::Batch:
            return RunBatch(command.batch, std::cerr);
        case CommandAction::Help:
            std::cout << UsageText();
            return 0;
        case CommandAction::Version:
            std::cout << VersionText();
            return 0;
        case CommandAction::UsageError:
        case CommandAction::Interactive:  // main starts the full-screen program itself
            break;
    }
    std::cerr << "pna: " << command.error << '\n' << UsageText();
    return kUsageErrorStatus;
}

}  // namespace pna
