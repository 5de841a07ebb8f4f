#pragma once
// The program's arguments: none starts the full-screen program; --batch solves a
// design with no terminal; --help and --version say what the program is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pna {

struct BatchOptions {
    std::string design;                   // the design file
    bool flowReport = true;               // NAME-flow.prn / .csv
    bool nodeReport = true;               // NAME-node.prn / .csv
    bool csv = false;                     // CSV in place of the text reports
    std::string outputDirectory = ".";    // where the reports go
    bool assumedFlows = false;            // make the assumed flows before the solve
    bool iterationsReport = false;        // NAME-iterations.prn, the Hardy Cross passes
    bool strict = false;                  // a result outside the design limits fails (status 3)
    std::string plot;                     // the picture's file (.svg, .pdf, .png); "" for none
    std::string plotColour = "pressure";  // what its colour scale shows
    // Least-cost sizing, when a catalogue is given: the sizes replace the
    // design's before its reports are written.
    std::string catalogue;
    float minPressure = 0;         // the head every node keeps, in the design's length unit
    uint64_t seed = 1;             // of the search
    uint64_t evaluations = 20000;  // whole solves of the search
    int threads = 0;               // 0: every core
    bool exact = false;            // prove the least cost by branch and bound after the search
    std::string save;              // where the sized design is written; empty: nowhere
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
