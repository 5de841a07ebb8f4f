/*
 * Builds one row per pipe, numbered from 1 as in the network, with its velocity and limit breach
 * worked out here.
 */
#include "reports/flow_data_rows.hpp"

namespace pna {

FlowDataTable FlowDataRows(const Network& net) {
    FlowDataTable table{net.engineerName, net.projectName, net.units, {}};
    for (int p = 1; p <= net.pipeCount; ++p) {
        table.rows.push_back(FlowDataRow{static_cast<int16_t>(p), net.pipes[p],
                                         PipeVelocity(net, p), PipeBreach(net, p)});
    }
    return table;
}

}  // namespace pna
