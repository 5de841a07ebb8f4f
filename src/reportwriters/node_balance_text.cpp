/*
 * Prints the signed pipe flows of each node with the calculated totals above the given flow. The
 * sink receives plain lines, and the paging policy supplies only the stop after each node and the
 * closing form feed.
 */
#include "reportwriters/node_balance_text.hpp"

#include <string>

#include "format/format_by_template.hpp"

namespace pna {
namespace {

// The two flow columns, calculated and assumed.
const std::string FlowPair = " #######.#### " + std::string("   ") + " #######.#### ";
constexpr const char* Heading = " For Node Number ###:   Calculated      Assumed";
constexpr const char* Rule = "          --------------------------------------";

void Line(LineSink& out, const std::string& text) {
    out.Text(text);
    out.EndLine();
}

void WriteNode(const NodeBalance& node, LineSink& out) {
    Line(out, FormatByTemplate(Heading, {node.node}));
    out.EndLine();
    for (const BalancePipe& pipe : node.pipes) {
        // The part before the flow columns is 19 characters, as are the two total labels below, so
        // all figures line up.
        Line(out, FormatByTemplate(" Pipe Number ###   " + FlowPair,
                                   {pipe.pipe, pipe.calculatedFlow, pipe.assumedFlow}));
    }
    Line(out, Rule);
    Line(out, "Calculated Total = " +
                  FormatByTemplate(FlowPair, {node.calculatedTotal, node.assumedTotal}));
    // One stored flow fills both columns, to be compared with the calculated and the assumed
    // total.
    Line(out, "     Given Total = " + FormatByTemplate(FlowPair, {node.givenFlow, node.givenFlow}));
}

}  // namespace

void WriteNodeBalanceReport(const std::vector<NodeBalance>& nodes, LineSink& out,
                            const PagingPolicy& paging) {
    out.ClearScreen();
    Line(out, "     NODE BALANCE FOR HARDY CROSS");
    out.EndLine();
    for (const NodeBalance& node : nodes) {
        WriteNode(node, out);
        paging.Wait();  // one node per screen
        // Clears only after the reader's stop; sinks that do not override ClearScreen simply run
        // on to the next node.
        out.ClearScreen();
    }
    if (paging.formFeeds) out.FormFeedLine();
}

}  // namespace pna
