/*
 * Prints the pipes' input values and then each loop's entries, both from one table taken before
 * the first line is written. The two parts go to the same sink in fixed columns, with a wait after
 * each and a form feed at the end when the paging policy asks for one.
 */
#include "reports/assumptions_text.hpp"

#include <string>

#include "format/format_by_template.hpp"
#include "reports/assumptions_rows.hpp"

namespace pna {
namespace {

constexpr int kRuleLength = 76;
// The fields take their values in the order WritePipes lists them, so a column moved here must
// move there, in the headings and in the unit line's column numbers too.
constexpr const char* kPipeTemplate = " ##  ##  #####.##    ###.#      ###.####    ####.#";
constexpr const char* kLoopEntryTemplate = "  ####  ";

void WritePipes(const AssumptionsTable& table, LineSink& out) {
    out.Line("             INITIAL ASSUMPTIONS MADE IN ANALYSIS");
    out.EndLine();
    out.Line("From To  Length     Diameter     Flow       C");
    out.MoveToColumn(10);
    out.Text(table.units.lengthUnitLabel);
    out.MoveToColumn(25);
    out.Text(table.units.diameterUnitLabel);
    out.MoveToColumn(35);
    out.Text(table.units.flowUnitLabel);
    out.EndLine();
    out.Line(std::string(kRuleLength, '-'));
    for (const Pipe& pipe : table.pipes) {
        out.Line(FormatByTemplate(kPipeTemplate, {pipe.fromNode, pipe.toNode, pipe.length,
                                                  pipe.diameter, pipe.assumedFlow, pipe.hwC}));
    }
}

void WriteLoops(const AssumptionsTable& table, LineSink& out) {
    out.EndLine();
    out.Line("             LOOP INFORMATION");
    for (size_t l = 0; l < table.loops.size(); ++l) {
        out.Text("Pipes in Loop ");
        // The table counts from 0 but loops are numbered from 1, so index 0 prints as loop 1.
        out.Number(static_cast<int16_t>(l + 1));
        out.Text(":");
        for (const float entry : table.loops[l])
            out.Text(FormatByTemplate(kLoopEntryTemplate, {entry}));
        out.EndLine();
    }
}

}  // namespace

void WriteAssumptionsReport(const Network& net, LineSink& out, const PagingPolicy& paging) {
    const AssumptionsTable table = AssumptionsRows(net);
    out.ClearScreen();
    WritePipes(table, out);
    paging.Wait();  // the pipes stay on view: no clearing
    WriteLoops(table, out);
    paging.Wait();
    if (paging.formFeeds) out.FormFeedLine();
}

}  // namespace pna
