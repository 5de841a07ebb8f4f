/*
 * Writes the flow and node tables as CSV, a header first and then one record per row, both through
 * WriteCsvRecord. Stored floats go through FloatField, and the velocity and pressure worked out as
 * doubles go through DoubleField. Header and record are separate arrays matched only by position,
 * so a column added to one needs its partner at the same place in the other.
 */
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
        // The blank goes before each pipe but the first, so 3, 7 and 12 give "3 7 12" and a node
        // without pipes gives an empty field. Blanks do not make CsvField quote the list.
        if (!list.empty()) list += ' ';
        list += std::to_string(pipe);
    }
    return list;
}

}  // namespace

void WriteFlowDataCsv(const Network& net, std::ostream& out) {
    const FlowDataTable table = FlowDataRows(net);
    const UnitState& units = table.units;
    const std::string header[] = {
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
    // The array converts to the span WriteCsvRecord takes and brings its length along, so no field
    // count has to be kept in step.
    WriteCsvRecord(out, header);
    for (const FlowDataRow& row : table.rows) {
        const Pipe& pipe = row.pipe;
        const std::string record[] = {
            std::to_string(row.number),   std::to_string(pipe.fromNode),
            std::to_string(pipe.toNode),  FloatField(pipe.diameter),
            FloatField(pipe.length),      FloatField(pipe.calculatedFlow),
            FloatField(pipe.assumedFlow), FloatField(pipe.headLoss),
            DoubleField(row.velocity),
        };
        WriteCsvRecord(out, record);
    }
}

void WriteNodeDataCsv(const Network& net, std::ostream& out) {
    const NodeDataTable table = NodeDataRows(net);
    // Elevation and both heads share this label; the reference points into table, which must stay
    // alive while it is used.
    const std::string& length = table.units.lengthUnitLabel;
    const std::string header[] = {
        "Node",
        TitleWithUnit("Elevation", length),
        TitleWithUnit("Press Head", length),
        TitleWithUnit("Total Head", length),
        "Connected Pipes",
        TitleWithUnit("Pressure", PressureUnitLabel(table.units)),
    };
    WriteCsvRecord(out, header);
    for (const NodeDataRow& row : table.rows) {
        const Node& node = row.node;
        const std::string record[] = {
            std::to_string(row.number), FloatField(node.elevation), FloatField(node.pressureHead),
            FloatField(node.totalHead), PipeList(row.pipes),
            DoubleField(row.pressure),
        };
        WriteCsvRecord(out, record);
    }
}

}  // namespace pna
