/*
 * Prints one line for each pipe, with its sizes, flows and head loss, under a header that repeats
 * on every page. The rows are gathered first into one table, which both the header and the row
 * loop read. The page frame decides after each row whether to break and calls the header writer
 * back when it does.
 */
#include "reports/flow_data_text.hpp"

#include <string>

#include "format/format_by_template.hpp"
#include "reports/flow_data_rows.hpp"
#include "reports/report_pages.hpp"

namespace pna {
namespace {

constexpr int kUnderlineLength = 76;

// The flow and head-loss columns keep more decimals for the small Metric values.
NumberTemplate RowTemplate(const UnitState& units) {
    // Both choices have equal widths, so the columns stay put: the flow field takes 4+1+5 or 6+1+3
    // = 10 characters, the head-loss field 13. Any change must keep the two widths alike.
    const bool metric = units.UnitSystem == "Metric";
    const std::string flow = metric ? "####.#####" : "######.###";
    const std::string headLoss = metric ? "####.########" : "######.######";
    return NumberTemplate(" ###   ##   ##   ###.#  ######.##  " + flow + "   " + flow + "  " +
                          headLoss);
}

void WriteHeader(const FlowDataTable& table, LineSink& out) {
    const UnitState& units = table.units;
    out.Text("        Flow Data for Network ");
    out.Text(table.engineerName);
    out.Text("  Project  ");
    out.Text(table.projectName);
    out.EndLine();
    out.Text("  Pipe | Node   | Diameter  Length | Calculated    Assumed    |  Headloss");
    out.EndLine();
    out.Text(" Number|From To |");
    // Labels vary in length, so the column moves keep the bars in place. The diameter label has 7
    // columns here, 22 to 28; a longer one makes the next move start a new line.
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

void WriteFlowDataReport(const Network& net, LineSink& out, const PagingPolicy& paging) {
    const FlowDataTable table = FlowDataRows(net);
    const NumberTemplate rowTemplate = RowTemplate(table.units);
    // The callback holds table and out by reference and runs again at page breaks, so both must
    // outlive pages.
    ReportPages pages(out, paging, [&] { WriteHeader(table, out); });
    pages.Start();
    out.Text(std::string(kUnderlineLength, '_'));  // under the first header only
    out.EndLine();
    for (const FlowDataRow& row : table.rows) {
        const Pipe& pipe = row.pipe;
        out.Text(
            rowTemplate.Format({row.number, pipe.fromNode, pipe.toNode, pipe.diameter, pipe.length,
                                pipe.calculatedFlow, pipe.assumedFlow, pipe.headLoss}));
        // The row template is 73 characters long, so on an 80-column sink a mark of more than 7
        // moves to a line of its own.
        if (row.breach != LimitBreach::None) out.Text(BreachMark(row.breach));
        out.EndLine();
        pages.AfterRow(row.number);
    }
    pages.Finish();
}

}  // namespace pna
