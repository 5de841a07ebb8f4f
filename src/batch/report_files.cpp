/*
 * Makes the contents of the chosen output files in memory and returns them with their paths;
 * nothing is written to disk here. Text reports go through a LineWriter that gathers its output in
 * a string, CSV goes through a string stream, and the picture's bytes come from the drawing code.
 * The files are listed in the order flow, node, picture, iterations.
 */
#include "batch/report_files.hpp"

#include <filesystem>
#include <ostream>
#include <sstream>

#include "picture/report_picture.hpp"
#include "reports/data_csv.hpp"
#include "reports/flow_data_text.hpp"
#include "reports/iteration_table_text.hpp"
#include "reports/line_writer.hpp"
#include "reports/node_data_text.hpp"
#include "reports/paging_policy.hpp"

namespace pna {
namespace {

// A report file's lines in memory: no width limit, CR LF line ends.
class TextLines : public LineWriter {
  public:
    TextLines() : LineWriter(false) {}
    // Close and Abandon have nothing to do, as no file stands behind the lines.
    void Close() override {}
    void Abandon() noexcept override {}
    std::string bytes;

  protected:
    void Emit(std::string_view text) override { bytes.append(text); }
};

using TextWriter = void (*)(const Network&, LineSink&, const PagingPolicy&);
using CsvWriter = void (*)(const Network&, std::ostream&);

struct Report {
    const char* suffix;  // after NAME
    TextWriter text;
    CsvWriter csv;
};

constexpr Report kFlowReport{"-flow", WriteFlowDataReport, WriteFlowDataCsv};
constexpr Report kNodeReport{"-node", WriteNodeDataReport, WriteNodeDataCsv};

// The report as the full-screen program writes it to a new output file, or as CSV.
std::string ReportBytes(const Network& net, const Report& report, bool csv) {
    if (csv) {
        std::ostringstream out;
        report.csv(net, out);
        return out.str();
    }
    TextLines lines;
    report.text(net, lines, FilePaging());
    // A member is not moved from by a plain return, so without std::move the whole report would be
    // copied.
    return std::move(lines.bytes);
}

// The picture named by --plot: a bare name in the output directory.
OutputFile PictureFile(const Network& net, const BatchOptions& options) {
    PictureOptions picture;
    // The results are not looked at, since the command line's parser has already refused a bad
    // ending or colour.
    PictureFormatOf(options.plot, picture.format);
    PictureColourOf(options.plotColour, picture.colour);
    picture.designName = std::filesystem::path(options.design).filename().string();
    const std::filesystem::path plot(options.plot);
    // "net.svg" goes into the output directory, while "./net.svg" has a parent path and is used as
    // it stands.
    const std::filesystem::path path =
        plot.has_parent_path() ? plot : std::filesystem::path(options.outputDirectory) / plot;
    return {path.string(), DrawReportPicture(net, picture).bytes};
}

}  // namespace

std::vector<OutputFile> ReportFiles(const Network& net, const BatchOptions& options,
                                    const IterationTable& iterations) {
    const std::filesystem::path dir(options.outputDirectory);
    // stem drops the directory and only the last ending: "in/a.b.pna" gives "a.b", and so the file
    // "a.b-flow.prn".
    const std::string name = std::filesystem::path(options.design).stem().string();
    const std::string extension = options.csv ? ".csv" : ".prn";
    std::vector<OutputFile> files;
    for (const auto& [chosen, report] :
         {std::pair{options.flowReport, kFlowReport}, std::pair{options.nodeReport, kNodeReport}}) {
        if (!chosen) continue;
        files.push_back({(dir / (name + report.suffix + extension)).string(),
                         ReportBytes(net, report, options.csv)});
    }
    if (!options.plot.empty()) files.push_back(PictureFile(net, options));
    if (options.iterationsReport) {
        TextLines lines;
        WriteIterationTable(iterations, net, lines, FilePaging());
        files.push_back({(dir / (name + "-iterations.prn")).string(), std::move(lines.bytes)});
    }
    return files;
}

}  // namespace pna
