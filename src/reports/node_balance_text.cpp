/*
 * Prints a block per node: heading, pipe flows, then calculated and given totals to compare.
 * Breaks follow the nodes and not a row count, so rowsPerPage plays no part.
 */
#include "reports/node_balance_text.hpp"

#include <string>

#include "format/format_by_template.hpp"

namespace pna {
namespace {

// The two flow columns, calculated and assumed: " #######.#### ", three blanks, again.
constexpr std::string_view kFlowPair = " #######.####     #######.#### ";
constexpr const char* kHeading = " For Node Number ###:   Calculated      Assumed";
constexpr const char* kRule = "          --------------------------------------";

void WriteNode(const NodeBalance& node, LineSink& out) {
    out.Line(FormatByTemplate(kHeading, {node.node}));
    out.EndLine();
    for (const BalancePipe& pipe : node.pipes) {
        out.Line(FormatByTemplate(" Pipe Number ###   " + std::string(kFlowPair),
                                  {pipe.pipe, pipe.calculatedFlow, pipe.assumedFlow}));
    }
    out.Line(kRule);
    // This label, the next one and the pipe template's lead are each 19 characters, which keeps
    // the flow columns aligned.
    out.Line("Calculated Total = " +
             FormatByTemplate(kFlowPair, {node.calculatedTotal, node.assumedTotal}));
    // The given flow is printed twice so that it stands under both totals.
    out.Line("     Given Total = " + FormatByTemplate(kFlowPair, {node.givenFlow, node.givenFlow}));
}

}  // namespace

void WriteNodeBalanceReport(const std::vector<NodeBalance>& nodes, LineSink& out,
                            const PagingPolicy& paging) {
    out.ClearScreen();
    out.Line("     NODE BALANCE FOR HARDY CROSS");
    out.EndLine();
    for (const NodeBalance& node : nodes) {
        WriteNode(node, out);
        // The wait must come before the clear, or the reader would lose the node unread; the last
        // node is held the same way.
        paging.Wait();  // one node per screen
        out.ClearScreen();
    }
    if (paging.formFeeds) out.FormFeedLine();
}

}  // namespace pna
