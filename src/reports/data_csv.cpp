#include "reports/data_csv.hpp"

#include <string>
#include <vector>

#include "reports/csv_record.hpp"
#include "reports/flow_data_rows.hpp"
#include "reports/node_data_rows.hpp"

namespace pna {

namespace {

std::string PipeList(const std::vector<int16_t>& pipes) {
    std::string list;
    for (const int16_t pipe : pipes) {
        if (!list.empty()) list += ' ';
        list += std::to_string(pipe);
    }
    return list;
}

// Whether the design came with IDs (an imported model): then every record gives
// its item's ID after its number, in a column "id".
bool HasIds(const Network& net) {
    for (int p = 1; p <= net.pipeCount; ++p)
        if (!net.ids.pipes[p].empty()) return true;
    for (int n = 1; n <= net.nodeCount; ++n)
        if (!net.ids.nodes[n].empty()) return true;
    return false;
}

// The record, with the ID after the number when the design has IDs.
void WriteWithId(std::ostream& out, std::vector<std::string> fields, bool ids,
                 const std::string& id) {
    if (ids) fields.insert(fields.begin() + 1, id);
    WriteCsvRecord(out, fields);
}

}  // namespace

void WriteFlowDataCsv(const Network& net, std::ostream& out) {
    const FlowDataTable table = FlowDataRows(net);
    const UnitState& units = table.units;
    const bool ids = HasIds(net);
    const std::vector<std::string> header = {
        "Pipe",
        "From Node",
        "To Node",
        TitleWithUnit("Diameter", units.diameterUnitLabel),
        TitleWithUnit("Length", units.lengthUnitLabel),
        TitleWithUnit("Calculated Flow", units.flowUnitLabel),
        TitleWithUnit("Assumed Flow", units.flowUnitLabel),
        TitleWithUnit("Headloss", units.lengthUnitLabel),
        TitleWithUnit("Velocity", VelocityUnitLabel(units)),
    };
    WriteWithId(out, header, ids, "id");
    for (const FlowDataRow& row : table.rows) {
        const Pipe& pipe = row.pipe;
        const std::vector<std::string> record = {
            std::to_string(row.number),   std::to_string(pipe.fromNode),
            std::to_string(pipe.toNode),  FloatField(pipe.diameter),
            FloatField(pipe.length),      FloatField(pipe.calculatedFlow),
            FloatField(pipe.assumedFlow), FloatField(pipe.headLoss),
            DoubleField(row.velocity),
        };
        WriteWithId(out, record, ids, net.ids.pipes[row.number]);
    }
}

void WriteNodeDataCsv(const Network& net, std::ostream& out) {
    const NodeDataTable table = NodeDataRows(net);
    const std::string& length = table.units.lengthUnitLabel;
    const bool ids = HasIds(net);
    const std::vector<std::string> header = {
        "Node",
        TitleWithUnit("Elevation", length),
        TitleWithUnit("Press Head", length),
        TitleWithUnit("Total Head", length),
        "Connected Pipes",
        TitleWithUnit("Pressure", PressureUnitLabel(table.units)),
    };
    WriteWithId(out, header, ids, "id");
    for (const NodeDataRow& row : table.rows) {
        const Node& node = row.node;
        const std::vector<std::string> record = {
            std::to_string(row.number), FloatField(node.elevation), FloatField(node.pressureHead),
            FloatField(node.totalHead), PipeList(row.pipes),        DoubleField(row.pressure),
        };
        WriteWithId(out, record, ids, net.ids.nodes[row.number]);
    }
}

}  // namespace pna
