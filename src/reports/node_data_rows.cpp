/*
 * Copies each node's values, pressure, limit breach and pipe numbers into rows that no longer
 * depend on the network.
 */
#include "reports/node_data_rows.hpp"

#include "model/checked_table.hpp"

namespace pna {

NodeDataTable NodeDataRows(const Network& net) {
    NodeDataTable table{net.engineerName, net.projectName, net.units, {}};
    CheckedTable<int, MaxPipes> pipes;
    for (int n = 1; n <= net.nodeCount; ++n) {
        NodeDataRow row{static_cast<int16_t>(n), net.nodes[n], {}, NodePressure(net, n),
                        NodeBreach(net, n)};
        // The table is reused for all nodes, so entries beyond count must not be read.
        const int count = PipesAtNode(net, n, pipes);
        for (int i = 1; i <= count; ++i)
            row.pipes.push_back(static_cast<int16_t>(pipes[i]));
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace pna
