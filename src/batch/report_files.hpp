#pragma once
// The report files of a solved design: which ones, their names and their bytes.

#include <string>
#include <vector>

#include "batch/command_line.hpp"
#include "hydraulics/iteration_record.hpp"
#include "model/network.hpp"
#include "safefile/replacement_file.hpp"

namespace pna {

// How a report file takes its name: it can be made again, and its directory may
// be shared with others.
inline constexpr Replacing kReportReplacing{Durability::Cached, LinkAtName::Replaced};

struct OutputFile {
    std::string path;
    std::string bytes;
};

// NAME-flow and NAME-node (.prn, or .csv with options.csv) in the output directory,
// NAME being the design file's name without its extension; the .prn bytes are those
// Output > "Flow Data" / "Node Data" > "New Output File" writes.
// With options.iterationsReport also NAME-iterations.prn, the table of `iterations`.
std::vector<OutputFile> ReportFiles(const Network& net, const BatchOptions& options,
                                    const IterationTable& iterations);

}  // namespace pna
