/*
 * Lets the user choose a destination and then prints one line per node with its heads and
 * connected pipes. The lines go to the application's report channel, and the page frame repeats
 * the header through a callback. Values are read from the network as each row is written.
 */
#include "reports/node_data_report.hpp"

#include <string>

#include "reports/destination.hpp"
#include "format/format_by_template.hpp"
#include "reports/report_pages.hpp"

namespace pna {
namespace {

constexpr int UnderlineLength = 76;
constexpr const char* RowTemplate = "  ## ######.#### #######.##### #######.###### ";
constexpr const char* PipeTemplate = "###,";

void Underline(ReportChannel& out) {
    out.Text(std::string(UnderlineLength, '_'));
    out.EndLine();
}

void WriteHeader(const Network& net, ReportChannel& out) {
    const std::string& length = net.units.lengthUnitLabel;
    out.Text("        Node Data for Network ");
    out.Text(net.engineerName);
    out.Text("  Project  ");
    out.Text(net.projectName);
    out.EndLine();
    Underline(out);
    out.Text("  Node | Elevation | Press Head |    Total Head  |       Connected Pipes");
    out.EndLine();
    out.Text(" Number| (");
    out.Text(length);
    out.Text(")    |");
    // Fills up to the next heading when the unit label is short. The text so far takes 16
    // characters plus the label, so a label of up to 5 fits before column 22.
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

void WriteConnectedPipes(const Network& net, int node, ReportChannel& out) {
    CheckedTable<int, MaxPipes> pipes;
    const int count = PipesAtNode(net, node, pipes);
    // The table counts from 1, and only its first count entries belong to this node.
    for (int i = 1; i <= count; ++i) {
        if (i > 1) out.Text(",");
        // A plain int converts to none of the template value kinds without narrowing, so the cast
        // is needed.
        out.Text(FormatByTemplate(PipeTemplate, {static_cast<int16_t>(pipes[i])}));
    }
}

}  // namespace

void NodeDataReport(App& app) {
    // The choice comes first; with no destination chosen, nothing is written.
    if (ChooseDestination(app) != DestinationNone) WriteNodeDataReport(app);
}

void WriteNodeDataReport(App& app) {
    const Network& net = app.net;
    ReportChannel& out = app.report;
    ReportPages pages(app, [&] { WriteHeader(net, out); });
    pages.Start();
    for (int n = 1; n <= net.nodeCount; ++n) {
        const Node& node = net.nodes[n];
        out.Text(FormatByTemplate(RowTemplate, {static_cast<int16_t>(n), node.elevation,
                                                node.pressureHead, node.totalHead}));
        out.Text("   |");
        WriteConnectedPipes(net, n, out);
        out.EndLine();
        // Node numbers start at 1 and have no gaps, so they serve as the row count for page
        // breaks.
        pages.AfterRow(n);
    }
    pages.Finish();
}

}  // namespace pna
