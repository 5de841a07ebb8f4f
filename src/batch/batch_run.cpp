#include "batch/batch_run.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "batch/batch_failure.hpp"
#include "batch/report_files.hpp"
#include "batch/unattended_analysis.hpp"
#include "designfile/design_file.hpp"
#include "designfile/whole_file.hpp"
#include "format/format_by_template.hpp"
#include "format/run_time_error_message.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"

namespace pna {
namespace {

// The exit status of a --strict run whose results break a design limit.
constexpr int OutsideLimits = 3;

// The alert's message and, where the code has one, its meaning: a batch run's
// reader has no screen around the words to tell them what happened.
std::string Because(const RunTimeError& error) {
    const std::string meaning = RunTimeErrorMeaning(error.code());
    return " (" + RunTimeErrorMessage(error.code()) + (meaning.empty() ? "" : ": " + meaning) + ")";
}

SolveSummary Analyse(Network& net, const BatchOptions& options, IterationRecorder& iterations) {
    RandomSource random;  // the sequence of a fresh start of the program
    try {
        return AnalyseUnattended(net, options.assumedFlows, random,
                                 options.iterationsReport ? &iterations : nullptr);
    } catch (const RunTimeError& error) {
        throw BatchFailure(RunTimeErrorMessage(error.code()));
    }
}

// Every report is made before the first is written, so that only a failing
// write can stop the run part way; each file is whole once it has its name.
void WriteFiles(const std::vector<OutputFile>& files, const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    for (const OutputFile& file : files) {
        try {
            ReplaceFile(file.path, file.bytes, Durability::Cached);
        } catch (const RunTimeError& error) {
            throw BatchFailure("cannot write " + file.path + Because(error));
        }
    }
}

// Each line of the text after the prefix, each ended; built whole, so that it
// goes out in one write to the unbuffered standard error.
std::string EveryLinePrefixed(const std::string& prefix, std::string_view text) {
    std::string lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.append(prefix).append(text.substr(0, end)).append("\n");
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string ToleranceText(float tolerance) {
    return FormatByTemplate("#.###^^^^", {tolerance});
}

}  // namespace

Network RetrievedDesign(const std::string& path) {
    Network net;
    try {
        LoadDesignFile(path, net);
    } catch (const RunTimeError& error) {
        throw BatchFailure("A problem occurred while loading your input file." + Because(error));
    }
    ApplyUnitSystem(net);
    return net;
}

int RunBatch(const BatchOptions& options, std::ostream& diagnostics) {
    const std::string prefix = "pna: " + options.design + ": ";
    try {
        Network net = RetrievedDesign(options.design);
        IterationRecorder iterations;
        const SolveSummary summary = Analyse(net, options, iterations);
        WriteFiles(ReportFiles(net, options, iterations.table()), options.outputDirectory);
        if (summary.ToleranceRaised()) {
            diagnostics << EveryLinePrefixed(
                prefix, "the tolerance had to be raised from " +
                            ToleranceText(summary.startTolerance) + " to " +
                            ToleranceText(summary.endTolerance) + " to end the run after " +
                            std::to_string(summary.passes) + " passes");
        }
        const std::vector<std::string> violations = LimitViolations(net);
        for (const std::string& violation : violations)
            diagnostics << EveryLinePrefixed(prefix, "outside the design limits: " + violation);
        return options.strict && !violations.empty() ? OutsideLimits : 0;
    } catch (const BatchFailure& failure) {
        diagnostics << EveryLinePrefixed(prefix, failure.what());
        return 1;
    }
}

}  // namespace pna
