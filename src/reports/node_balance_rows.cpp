/*
 * Builds, for each node, the signed flows of its pipes and their running totals, ready for
 * printing.
 */
#include "reports/node_balance_rows.hpp"

#include "model/checked_math.hpp"
#include "model/checked_table.hpp"

namespace pna {

namespace {

// The flow into the node; a pipe whose both ends are the node counts as arriving.
float FlowInto(const Pipe& pipe, int node, float flow) {
    // A pipe from node 3 to node 5 with flow 2.5 gives -2.5 at node 3 and +2.5 at node 5.
    return pipe.toNode == node ? flow : -flow;
}

NodeBalance BalanceOf(const Network& net, int n) {
    CheckedTable<int, MaxBalancePipes> pipes;
    const int count = PipesAtNode(net, n, pipes);
    NodeBalance balance{static_cast<int16_t>(n), {}, 0, 0, net.nodes[n].inflow};
    for (int k = 1; k <= count; ++k) {
        const Pipe& pipe = net.pipes[pipes[k]];
        const BalancePipe row{static_cast<float>(pipes[k]), FlowInto(pipe, n, pipe.calculatedFlow),
                              FlowInto(pipe, n, pipe.assumedFlow)};
        balance.pipes.push_back(row);
        // Adds in double but rounds to 32 bits after each pipe, so the order of the pipes can
        // change the last digits; summing in double throughout could print another total.
        balance.calculatedTotal = ToSingle(double{balance.calculatedTotal} + row.calculatedFlow);
        balance.assumedTotal = ToSingle(double{balance.assumedTotal} + row.assumedFlow);
    }
    return balance;
}

}  // namespace

std::vector<NodeBalance> NodeBalanceRows(const Network& net) {
    std::vector<NodeBalance> rows;
    for (int n = 1; n <= net.nodeCount; ++n)
        rows.push_back(BalanceOf(net, n));
    return rows;
}

}  // namespace pna
