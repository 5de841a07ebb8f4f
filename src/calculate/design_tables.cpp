/*
 * Turns the network into editable table rows and writes the edited values back. A layout names the
 * item table, its count, three fields, the headers and the label function; the templates make
 * plain functions from it, and KindOf gathers them into the DesignTableKind the design routines
 * work with. Results such as flows and grades enter a row only as label text, so just the three
 * fields ever travel back to the network. Row 0 of a table stands for item 1, as the network
 * counts from 1.
 */
#include "calculate/design_tables.hpp"

#include "format/fixed_width.hpp"
#include "format/number_in_column.hpp"
#include "format/number_text.hpp"
#include "model/checked_math.hpp"

namespace pna {

namespace {

// Blanks added up to the width; a longer text stays whole.
std::string PaddedTo(std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// Pipes and nodes are counted in int16_t, so the cast keeps every item number whole.
std::string Number(int value) {
    return NumberText(static_cast<int16_t>(value));
}

// " " and the item's number padded to 4: five characters.
std::string ItemNumber(int item) {
    std::string text(" ");
    text += PaddedTo(Number(item), 4);
    return text;
}

std::string PipeLabel(const Network& net, int p) {
    const Pipe& pipe = net.pipes[p];
    // The slope is in percent: a head loss of 1.5 over a length of 300 gives 150 / 300 = 0.5. The
    // product is made in double and only the quotient is narrowed to float.
    const float slope = ToSingle(Divide(double{pipe.headLoss} * 100, pipe.length));
    // The widths and gaps have to agree with the columns of PipeHeaders; a change here needs the
    // same change there.
    return ItemNumber(p) + PaddedTo(Number(pipe.fromNode), 4) + NumberInColumn(pipe.toNode, 4) +
           NumberInColumn(pipe.calculatedFlow, 6) + "  " + NumberInColumn(pipe.headLoss, 13) +
           "  " + NumberInColumn(slope, 13);
}

void PipeHeaders(const UnitState& units, DesignTable& table) {
    table.header1 = "Pipe  Node     Flow    Head Loss     Hydraulic      Length  Diameter  H-W  ";
    table.header2 = " #  From To   (" + units.flowUnitLabel + ")     (" + units.lengthUnitLabel +
                    ")        Slope %       (" + units.lengthUnitLabel + ")    (" +
                    units.diameterUnitLabel + ")    C";
}

// The grade in the length unit in force, short as the header has room for;
// the columns after it stay where they are in feet.
std::string GradeHeader(const UnitState& units) {
    // Any unit system other than "Metric", one not yet chosen included, reads as feet.
    return units.UnitSystem == "Metric" ? "Grade (m) " : "Grade (ft)";
}

std::string NodeLocationLabel(const Network& net, int n) {
    const Node& node = net.nodes[n];
    const std::string gap(11, ' ');
    return ItemNumber(n) + gap + NumberInColumn(node.inflow, 9) + gap +
           NumberInColumn(node.totalHead, 13);
}

void NodeLocationHeaders(const UnitState& units, DesignTable& table) {
    const std::string& length = units.lengthUnitLabel;
    table.header1 = "Node           Flow             Hydraulic        Elevation   X      Y ";
    table.header2 = " #            (" + units.flowUnitLabel + ")            " + GradeHeader(units) +
                    "         (" + length + ")  (" + length + ")  (" + length + ")";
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
    // Eight characters stand before the list and each pipe takes five, so five pipes end at 33 and
    // are padded to 35. A sixth makes it 38 and moves the grade of that row three columns to the
    // right instead of losing a pipe.
    return PaddedTo(label, kPipeListEnd) + NumberInColumn(net.nodes[n].totalHead, 13);
}

void NodeFlowHeaders(const UnitState& units, DesignTable& table) {
    table.header1 = "Node    Connected Pipes       Hydraulic          Elevation  Flow  P Increase ";
    table.header2 = " #                             " + GradeHeader(units) + "         (" +
                    units.lengthUnitLabel + ")   (" + units.flowUnitLabel + ")   (" +
                    units.lengthUnitLabel + ")";
}

// What a table is made of: its items in the network, the three fields it
// edits, its headers and the label of a row.
template <typename Item, int Capacity>
struct TableLayout {
    // Pointers to members leave the layout bound to no network: each function applies them to the
    // one it is given, and the same templates serve pipes and nodes.
    int16_t Network::*count;
    CheckedTable<Item, Capacity> Network::*items;
    // The order is that of values[0] to values[2] in a row, and has to match the last three
    // columns of the headers.
    std::array<float Item::*, 3> fields;
    void (*headers)(const UnitState& units, DesignTable& table);
    std::string (*label)(const Network& net, int item);
};

// The layouts are constants at namespace scope because the templates take them by reference as an
// argument, which needs an object with static storage.
constexpr TableLayout<Pipe, MaxPipes> kPipes{&Network::pipeCount,
                                             &Network::pipes,
                                             {&Pipe::length, &Pipe::diameter, &Pipe::hwC},
                                             PipeHeaders,
                                             PipeLabel};
constexpr TableLayout<Node, MaxNodes> kNodeLocations{&Network::nodeCount,
                                                     &Network::nodes,
                                                     {&Node::elevation, &Node::x, &Node::y},
                                                     NodeLocationHeaders,
                                                     NodeLocationLabel};
constexpr TableLayout<Node, MaxNodes> kNodeFlows{
    &Network::nodeCount,
    &Network::nodes,
    {&Node::elevation, &Node::inflow, &Node::pressureIncrease},
    NodeFlowHeaders,
    NodeFlowLabel};

template <const auto& Layout>
int RowCount(const Network& net) {
    return net.*Layout.count;
}

// Fills the rows the table already has and adds none, so the rows must exist before the call. The
// labels are not touched, which lets RefreshAfterCalculate keep old results beside fresh values.
template <const auto& Layout>
void ReadValues(const Network& net, DesignTable& table) {
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const auto& item = (net.*Layout.items)[static_cast<long>(row) + 1];
        for (size_t k = 0; k < Layout.fields.size(); ++k)
            table.rows[row].values[k] = item.*Layout.fields[k];
    }
}

// The mirror of ReadValues. It stores the values without a range check and goes by the table's
// rows, not the network's count, so the table must have been built from this same network.
template <const auto& Layout>
void WriteValues(Network& net, const DesignTable& table) {
    for (size_t row = 0; row < table.rows.size(); ++row) {
        auto& item = (net.*Layout.items)[static_cast<long>(row) + 1];
        for (size_t k = 0; k < Layout.fields.size(); ++k)
            item.*Layout.fields[k] = table.rows[row].values[k];
    }
}

template <const auto& Layout>
DesignTable Build(const Network& net) {
    DesignTable table;
    Layout.headers(net.units, table);
    // Each row starts with its label alone; ReadValues then fills the values, which is why it
    // comes after this loop. A label can throw, as PipeLabel does on a length of 0, and then no
    // table is returned.
    for (int item = 1; item <= net.*Layout.count; ++item)
        table.rows.push_back({Layout.label(net, item)});
    ReadValues<Layout>(net, table);
    return table;
}

template <const auto& Layout>
constexpr DesignTableKind KindOf() {
    // The functions are given by position and must stay in the order of the members of
    // DesignTableKind.
    return {RowCount<Layout>, Build<Layout>, ReadValues<Layout>, WriteValues<Layout>};
}

}  // namespace

void RefreshAfterCalculate(const Network& net, const DesignTableKind& kind, bool solved,
                           DesignTable& table) {
    if (solved) {
        table = kind.build(net);
    } else {
        kind.readValues(net, table);
    }
}

// A const object at namespace scope is private to its file by default; the extern declarations in
// the header are what make these three visible to the design routines.
const DesignTableKind PipeDesignTable = KindOf<kPipes>();
const DesignTableKind NodeLocationTable = KindOf<kNodeLocations>();
const DesignTableKind NodeFlowTable = KindOf<kNodeFlows>();

}  // namespace pna
