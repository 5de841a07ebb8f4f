/*
 * Prints the flow table as text on the report channel, once a destination has been chosen.
 * ReportPages gets the header as a callback and is told of each finished row, while the code here
 * formats the rows themselves. WriteFlowDataReport asks for no destination; it writes to
 * app.report as its caller left it.
 */
#include "reports/flow_data_report.hpp"

#include <string>

#include "reports/destination.hpp"
#include "format/format_by_template.hpp"
#include "reports/report_pages.hpp"

namespace pna {
namespace {

constexpr int UnderlineLength = 76;

// The flow and head-loss columns keep more decimals for the small Metric values.
std::string RowTemplate(const UnitState& units) {
    const bool metric = units.UnitSystem == "Metric";
    // Both forms are equally wide, 10 characters for a flow and 13 for a head loss, so the columns
    // stay under the same header whichever unit system is chosen.
    const std::string flow = metric ? "####.#####" : "######.###";
    const std::string headLoss = metric ? "####.########" : "######.######";
    return " ###   ##   ##   ###.#  ######.##  " + flow + "   " + flow + "  " + headLoss;
}

void WriteHeader(const Network& net, ReportChannel& out) {
    const UnitState& units = net.units;
    out.Text("        Flow Data for Network ");
    out.Text(net.engineerName);
    out.Text("  Project  ");
    out.Text(net.projectName);
    out.EndLine();
    out.Text("  Pipe | Node   | Diameter  Length | Calculated    Assumed    |  Headloss");
    out.EndLine();
    out.Text(" Number|From To |");
    out.MoveToColumn(22);
    out.Text(units.diameterUnitLabel);
    out.MoveToColumn(29);
    out.Text(units.lengthUnitLabel);
    out.MoveToColumn(36);
    out.Text("|");
    out.MoveToColumn(45);
    out.Text("Flow in ");
    out.Text(units.flowUnitLabel);
    out.MoveToColumn(63);
    out.Text("|");
    out.MoveToColumn(68);
    out.Text(units.lengthUnitLabel);
    out.EndLine();
}

}  // namespace

void FlowDataReport(App& app) {
    if (ChooseDestination(app) != DestinationNone) WriteFlowDataReport(app);
}

void WriteFlowDataReport(App& app) {
    const Network& net = app.net;
    ReportChannel& out = app.report;
    const std::string row = RowTemplate(net.units);
    // The callback holds net and out by reference; both refer into app, so they stay valid for as
    // long as pages can call it.
    ReportPages pages(app, [&] { WriteHeader(net, out); });
    pages.Start();
    out.Text(std::string(UnderlineLength, '_'));  // under the first header only
    out.EndLine();
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        out.Text(FormatByTemplate(
            row, {static_cast<int16_t>(p), pipe.fromNode, pipe.toNode, pipe.diameter, pipe.length,
                  pipe.calculatedFlow, pipe.assumedFlow, pipe.headLoss}));
        out.EndLine();
        // Called once the row's line has ended, so that anything printed between rows starts on a
        // fresh line.
        pages.AfterRow(p);
    }
    pages.Finish();
}

}  // namespace pna
