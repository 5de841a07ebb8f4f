#pragma once
// The program's arguments: none starts the full-screen program; --batch solves a
// design with no terminal; --help and --version say what the program is.

#include <string>
#include <string_view>
#include <vector>

namespace pna {

struct BatchOptions {
    std::string design;                 // the design file, or an EPANET model (.inp)
    bool flowReport = true;             // NAME-flow.prn / .csv
    bool nodeReport = true;             // NAME-node.prn / .csv
    bool csv = false;                   // CSV in place of the text reports
    std::string outputDirectory = ".";  // where the reports go
    bool assumedFlows = false;          // make the assumed flows before the solve
    std::string saveAs;                 // --save: the design as read, as a design file
    std::string exportAs;               // --export: the design as read, as an EPANET model
};

enum class CommandAction { Interactive, Batch, Help, Version, UsageError };

struct CommandLine {
    CommandAction action = CommandAction::Interactive;
    BatchOptions batch;  // for Batch
    std::string error;   // for UsageError: what is wrong, in a few words
};

// The arguments after the program name. --help or --version anywhere (before any
// mistake) wins over the rest; every batch option needs --batch.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text of --help, ending with a line end.
std::string UsageText();
// The text of --version, ending with a line end.
std::string VersionText();

}  // namespace pna
