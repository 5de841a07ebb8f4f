/*
 * Copies each pipe's printed values into a table that stays valid apart from the network.
 */
#include "reportwriters/flow_data_rows.hpp"

namespace pna {

FlowDataTable FlowDataRows(const Network& net) {
    FlowDataTable table{net.engineerName, net.projectName, net.units, {}};
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        // The values are matched to the fields by position, so their order must follow the struct.
        table.rows.push_back(FlowDataRow{static_cast<int16_t>(p), pipe.fromNode, pipe.toNode,
                                         pipe.diameter, pipe.length, pipe.calculatedFlow,
                                         pipe.assumedFlow, pipe.headLoss});
    }
    return table;
}

}  // namespace pna
