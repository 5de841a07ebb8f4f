#include "batch/batch_run.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "batch/batch_failure.hpp"
#include "batch/batch_sizing.hpp"
#include "batch/report_files.hpp"
#include "batch/unattended_analysis.hpp"
#include "designfile/design_file.hpp"
#include "designfile/whole_file.hpp"
#include "format/format_by_template.hpp"
#include "format/letter_case.hpp"
#include "format/run_time_error_message.hpp"
#include "format/shown_name.hpp"
#include "interop/import_refusal.hpp"
#include "interop/inp_export.hpp"
#include "interop/inp_import.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"

namespace pna {
namespace {

// The exit status of a --strict run whose results break a design limit.
constexpr int kOutsideLimits = 3;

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
// A directory that could not be made is told by its own cause (a read-only
// parent is "permission denied"), not as the missing path the write then finds.
void WriteFiles(const std::vector<OutputFile>& files, const std::string& directory) {
    std::error_code made;
    std::filesystem::create_directories(directory, made);
    for (const OutputFile& file : files) {
        try {
            ReplaceFile(file.path, file.bytes, kReportReplacing);
        } catch (const RunTimeError& error) {
            const bool unmade = made && error.code() == PathNotFound;
            const RunTimeError cause =
                unmade ? RunTimeError(ErrorCodeFromErrno(made.value())) : error;
            throw BatchFailure("cannot write " + EscapedName(file.path) + Because(cause));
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

bool IsModelFile(const std::string& path) {
    return UpperCase(std::filesystem::path(path).extension().string()) == ".INP";
}

// The design of the file: a design file retrieved, an EPANET model imported (what
// the import read over then goes out as notes).
Network ReadDesign(const std::string& path, std::ostream& notes, const std::string& prefix) {
    if (!IsModelFile(path)) return RetrievedDesign(path);
    try {
        ImportedDesign imported = ImportInpFile(path);
        for (const std::string& line : imported.notice)
            notes << EveryLinePrefixed(prefix, line);
        return std::move(imported.net);
    } catch (const ImportRefusal& refusal) {
        throw BatchFailure(refusal.what());
    }
}

// One copy of the design, when its option is given; a failure names its file.
template <typename Write>
void WriteDesignCopy(const std::string& path, Write write) {
    if (path.empty()) return;
    try {
        write(path);
    } catch (const RunTimeError& error) {
        throw BatchFailure("cannot write " + EscapedName(path) + Because(error));
    } catch (const ImportRefusal& refusal) {
        throw BatchFailure(refusal.what());
    }
}

// --save and --export: the design as read (or as sized), written whole or not at all.
void WriteDesignCopies(const Network& net, const BatchOptions& options) {
    WriteDesignCopy(options.save, [&](const std::string& path) { SaveDesignFile(path, net); });
    WriteDesignCopy(options.exportAs, [&](const std::string& path) { ExportInpFile(path, net); });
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

int RunBatch(const BatchOptions& options, std::ostream& diagnostics, std::ostream& results) {
    const std::string prefix = "pna: " + EscapedName(options.design) + ": ";
    try {
        std::ostringstream notes;
        Network net = ReadDesign(options.design, notes, prefix);
        Network design = net;  // what --save and --export write: as read, or as sized
        IterationRecorder iterations;
        SolveSummary summary = Analyse(net, options, iterations);
        if (!options.catalogue.empty()) {
            SizeUnattended(net, options, results);
            BatchOptions again = options;
            again.assumedFlows = false;  // the flows assumed for the sizing stand
            iterations = IterationRecorder{};
            summary = Analyse(net, again, iterations);
            design = net;
        }
        const std::vector<OutputFile> reports = ReportFiles(net, options, iterations.table());
        WriteDesignCopies(design, options);
        WriteFiles(reports, options.outputDirectory);
        diagnostics << notes.str();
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
        return options.strict && !violations.empty() ? kOutsideLimits : 0;
    } catch (const BatchFailure& failure) {
        diagnostics << EveryLinePrefixed(prefix, failure.what());
        return 1;
    }
}

}  // namespace pna
