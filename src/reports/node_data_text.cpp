/*
 * Prints one line per node with its heads, its connected pipes and a mark when a limit is
 * breached. The rows come ready from the shared table builder, and this code only lays them out.
 * The page frame writes the header at the start and again after each full page.
 */
#include "reports/node_data_text.hpp"

#include <string>

#include "format/format_by_template.hpp"
#include "reports/node_data_rows.hpp"
#include "reports/report_pages.hpp"

namespace pna {
namespace {

constexpr int kUnderlineLength = 76;
constexpr const char* kRowTemplate = "  ## ######.#### #######.##### #######.###### ";
constexpr const char* kPipeTemplate = "###,";

void Underline(LineSink& out) {
    out.Text(std::string(kUnderlineLength, '_'));
    out.EndLine();
}

void WriteHeader(const NodeDataTable& table, LineSink& out) {
    const std::string& length = table.units.lengthUnitLabel;
    out.Text("        Node Data for Network ");
    out.Text(table.engineerName);
    out.Text("  Project  ");
    out.Text(table.projectName);
    out.EndLine();
    Underline(out);
    out.Text("  Node | Elevation | Press Head |    Total Head  |       Connected Pipes");
    out.EndLine();
    out.Text(" Number| (");
    out.Text(length);
    out.Text(")    |");
    // Pads the gap that a short unit label leaves. A label of 4 ends at column 20 and gets one
    // blank; one of 6 ends at 22, past the target, and the move starts a new line.
    out.MoveToColumn(22);
    out.Text("(");
    out.Text(length);
    out.Text(")");
    out.MoveToColumn(33);
    out.Text("|    (");
    out.Text(length);
    out.Text(")");
    out.EndLine();
    Underline(out);
}

void WriteConnectedPipes(const NodeDataRow& row, const NumberTemplate& pipeTemplate,
                         LineSink& out) {
    for (size_t i = 0; i < row.pipes.size(); ++i) {
        if (i > 0) out.Text(",");
        // Each number is an item of its own, so a wrapping sink breaks the list between items and
        // not inside a number.
        out.Text(pipeTemplate.Format({row.pipes[i]}));
    }
}

}  // namespace

void WriteNodeDataReport(const Network& net, LineSink& out, const PagingPolicy& paging) {
    const NodeDataTable table = NodeDataRows(net);
    const NumberTemplate rowTemplate(kRowTemplate);
    const NumberTemplate pipeTemplate(kPipeTemplate);
    // The callback refers to table, which must therefore live until the last page break.
    ReportPages pages(out, paging, [&] { WriteHeader(table, out); });
    pages.Start();
    for (const NodeDataRow& row : table.rows) {
        const Node& node = row.node;
        out.Text(
            rowTemplate.Format({row.number, node.elevation, node.pressureHead, node.totalHead}));
        // The row template and this bar take 50 characters, leaving 30 on an 80-column line for
        // pipes and mark; what does not fit goes on at the start of the next line.
        out.Text("   |");
        WriteConnectedPipes(row, pipeTemplate, out);
        if (row.breach != LimitBreach::None) out.Text(BreachMark(row.breach));
        out.EndLine();
        pages.AfterRow(row.number);
    }
    pages.Finish();
}

}  // namespace pna
