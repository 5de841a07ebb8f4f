/*
 * Turns a network into tables whose rows pair a text label with three float values, and carries
 * those values back. Each of the three kinds defined at the end bundles a count, a build, a read
 * and a write function. Its read and write share one array of member pointers, so they agree on
 * what each column means. The labels show item numbers and solved results and are made only while
 * building; writing back touches the three values alone.
 */
#include "design/design_tables.hpp"

#include "format/number_text.hpp"
#include "model/checked_math.hpp"

namespace pna {

namespace {

// Blanks added up to the width; a longer text stays whole.
std::string PaddedTo(std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// Unlike PaddedTo this cuts a longer text, so the columns after it keep their place: "1234567" at
// width 6 becomes "123456".
std::string CutAndPadded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The cast selects the 16-bit integer form of NumberText, so the value must lie within
// -32768..32767.
std::string Number(int value) {
    return NumberText(static_cast<int16_t>(value));
}

// " " and the item's number padded to 4: five characters.
std::string ItemNumber(int item) {
    std::string text(" ");
    text += PaddedTo(Number(item), 4);
    return text;
}

template <typename Item, int Capacity>
void WriteValues(const DesignTable& table, CheckedTable<Item, Capacity>& items,
                 const std::array<float Item::*, 3>& fields) {
    // Items are numbered from 1 and rows from 0, so row 0 belongs to item 1. The rows set the
    // number of items written, which means the table must have been built for this same network.
    for (size_t row = 0; row < table.rows.size(); ++row) {
        Item& item = items[static_cast<long>(row) + 1];
        for (size_t k = 0; k < fields.size(); ++k)
            item.*fields[k] = table.rows[row].values[k];
    }
}

template <typename Item, int Capacity>
void ReadValues(const CheckedTable<Item, Capacity>& items,
                const std::array<float Item::*, 3>& fields, DesignTable& table) {
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const Item& item = items[static_cast<long>(row) + 1];
        for (size_t k = 0; k < fields.size(); ++k)
            table.rows[row].values[k] = item.*fields[k];
    }
}

// The order here is the order of the values in a row, and it has to match the column titles in the
// headers: values[0] is the length, values[1] the diameter, values[2] the C.
constexpr std::array<float Pipe::*, 3> kPipeValues{&Pipe::length, &Pipe::diameter, &Pipe::hwC};
constexpr std::array<float Node::*, 3> kLocationValues{&Node::elevation, &Node::x, &Node::y};
// Elevation is in both node tables, so writing back either one sets it.
constexpr std::array<float Node::*, 3> kFlowValues{&Node::elevation, &Node::inflow,
                                                   &Node::pressureIncrease};

int PipeCount(const Network& net) {
    return net.pipeCount;
}

int NodeCount(const Network& net) {
    return net.nodeCount;
}

std::string PipeLabel(const Network& net, int p) {
    const Pipe& pipe = net.pipes[p];
    // Head loss per 100 units of length: a loss of 2.5 over a length of 500 gives 250 / 500 = 0.5.
    // The product is formed in double and only the quotient becomes a float.
    const float slope = ToSingle(Divide(double{pipe.headLoss} * 100, pipe.length));
    // The widths add up to 5 + 4 + 4 + 6 + 2 + 13 + 2 + 13 = 49 characters. The first two parts
    // are padded but not cut, so a number longer than its room would push the rest to the right.
    return ItemNumber(p) + PaddedTo(Number(pipe.fromNode), 4) +
           CutAndPadded(Number(pipe.toNode), 4) + CutAndPadded(NumberText(pipe.calculatedFlow), 6) +
           "  " + CutAndPadded(NumberText(pipe.headLoss), 13) + "  " +
           CutAndPadded(NumberText(slope), 13);
}

DesignTable BuildPipeTable(const Network& net) {
    const UnitState& units = net.units;
    DesignTable table;
    table.header1 = "Pipe  Node     Flow    Head Loss     Hydraulic      Length  Diameter  H-W  ";
    table.header2 = " #  From To   (" + units.flowUnitLabel + ")     (" + units.lengthUnitLabel +
                    ")        Slope %       (" + units.lengthUnitLabel + ")    (" +
                    units.diameterUnitLabel + ")    C";
    for (int p = 1; p <= net.pipeCount; ++p)
        table.rows.push_back({PipeLabel(net, p)});
    // Fills only rows that exist, so the labels have to be pushed first.
    ReadValues(net.pipes, kPipeValues, table);
    return table;
}

void ReadPipes(const Network& net, DesignTable& table) {
    ReadValues(net.pipes, kPipeValues, table);
}

void WritePipes(Network& net, const DesignTable& table) {
    WriteValues(table, net.pipes, kPipeValues);
}

std::string NodeLocationLabel(const Node& node, int n) {
    const std::string gap(11, ' ');
    // Comes to 5 + 11 + 9 + 11 + 13 = 49 characters, the same width as a pipe's label.
    return ItemNumber(n) + gap + CutAndPadded(NumberText(node.inflow), 9) + gap +
           CutAndPadded(NumberText(node.totalHead), 13);
}

DesignTable BuildNodeLocationTable(const Network& net) {
    const std::string& length = net.units.lengthUnitLabel;
    DesignTable table;
    table.header1 = "Node           Flow             Hydraulic        Elevation   X      Y ";
    table.header2 = " #            (" + net.units.flowUnitLabel +
                    ")            Grade (ft)         (" + length + ")  (" + length + ")  (" +
                    length + ")";
    for (int n = 1; n <= net.nodeCount; ++n)
        table.rows.push_back({NodeLocationLabel(net.nodes[n], n)});
    ReadValues(net.nodes, kLocationValues, table);
    return table;
}

void ReadNodeLocations(const Network& net, DesignTable& table) {
    ReadValues(net.nodes, kLocationValues, table);
}

void WriteNodeLocations(Network& net, const DesignTable& table) {
    WriteValues(table, net.nodes, kLocationValues);
}

constexpr size_t kPipeListEnd = 35;  // where the grade starts when the pipe list is short

// Every pipe of the node is listed: a list cut at a fixed room would fail on a
// well-formed network with a busy node.
std::string NodeFlowLabel(const Network& net, int n) {
    CheckedTable<int, MaxPipes> pipes;
    const int count = PipesAtNode(net, n, pipes);
    std::string label = ItemNumber(n) + "   ";
    for (int i = 1; i <= count; ++i) {
        label += ' ';
        label += PaddedTo(Number(pipes[i]), 4);
    }
    // The item number and gap take 8 characters and each pipe 5 more. Five pipes reach 33 and are
    // padded to 35; a sixth makes 38, and the grade then starts three places further right.
    return PaddedTo(label, kPipeListEnd) + CutAndPadded(NumberText(net.nodes[n].totalHead), 13);
}

DesignTable BuildNodeFlowTable(const Network& net) {
    const UnitState& units = net.units;
    DesignTable table;
    table.header1 = "Node    Connected Pipes       Hydraulic          Elevation  Flow  P Increase ";
    table.header2 = " #                             Grade (ft)         (" + units.lengthUnitLabel +
                    ")   (" + units.flowUnitLabel + ")   (" + units.lengthUnitLabel + ")";
    for (int n = 1; n <= net.nodeCount; ++n)
        table.rows.push_back({NodeFlowLabel(net, n)});
    ReadValues(net.nodes, kFlowValues, table);
    return table;
}

void ReadNodeFlows(const Network& net, DesignTable& table) {
    ReadValues(net.nodes, kFlowValues, table);
}

void WriteNodeFlows(Network& net, const DesignTable& table) {
    WriteValues(table, net.nodes, kFlowValues);
}

}  // namespace

void RefreshAfterCalculate(const Network& net, const DesignTableKind& kind, bool solved,
                           DesignTable& table) {
    if (solved) {
        table = kind.build(net);
    } else {
        // The labels keep the results of the last build, and only the values are fetched again.
        // The rows are not recounted, so the network must still have an item for each of them.
        kind.readValues(net, table);
    }
}

const DesignTableKind PipeDesignTable{PipeCount, BuildPipeTable, ReadPipes, WritePipes};
const DesignTableKind NodeLocationTable{NodeCount, BuildNodeLocationTable, ReadNodeLocations,
                                        WriteNodeLocations};
const DesignTableKind NodeFlowTable{NodeCount, BuildNodeFlowTable, ReadNodeFlows, WriteNodeFlows};

}  // namespace pna
