/*
 * Builds a design from .inp text in a fixed order: units, nodes, pipes, loops, then starting
 * flows. TakeNodes fills the ID map with which TakePipes resolves pipe ends, and the loop search
 * needs both the pipes and the coordinates in place. The design is a local value until it is
 * returned, so a refusal leaves the caller nothing half built. Run-time errors from storing values
 * or reading the file are rethrown as refusals that name the file.
 */
#include "interop/inp_import.hpp"

#include <map>

#include "designfile/whole_file.hpp"
#include "format/run_time_error_message.hpp"
#include "format/shown_name.hpp"
#include "interop/flow_units.hpp"
#include "interop/import_refusal.hpp"
#include "interop/inp_reader.hpp"
#include "interop/plan_loops.hpp"
#include "interop/starting_flows.hpp"
#include "model/checked_math.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"

namespace pna {
namespace {

// The largest .inp read: a file at the capacities written by any tool stays far
// below it (EPANET's editor writes under 100 bytes an item and section).
constexpr std::size_t kMaxInpFileBytes = 16 << 20;

// PNA's numbers of the nodes by ID: the reservoir 1, the junctions 2... in order.
using NodeNumbers = std::map<std::string, int, std::less<>>;

// A value as the network stores it; one beyond a float is refused by the caller.
float Stored(double value) {
    return ToSingle(value);
}

void TakeNodes(const InpModel& model, const std::string& file, Network& net, NodeNumbers& numbers) {
    if (model.reservoirs.empty())
        throw ImportRefusal(ShownName(file) +
                            ": no reservoir: PNA's network needs one supply of known head.");
    // The reader refuses a second reservoir, so the first is the only one.
    const InpReservoir& reservoir = model.reservoirs.front();
    const int nodes = 1 + static_cast<int>(model.junctions.size());
    // Checked before the count is narrowed and before a node is written. The reservoir takes
    // number 1, so junctions[MaxNodes - 1] is the first that does not fit: with a limit of 100,
    // index 99 would be node 101.
    if (nodes > MaxNodes)
        throw RefusalAt(file, model.junctions[MaxNodes - 1].place,
                        "more than the " + std::to_string(MaxNodes) + " nodes a design holds");
    net.nodeCount = static_cast<int16_t>(nodes);
    numbers[reservoir.place.item] = 1;
    net.nodes[1] = Node{};
    net.nodes[1].pressureHead = Stored(reservoir.head);
    net.ids.nodes[1] = reservoir.place.item;
    double supplied = 0;
    for (int k = 2; k <= nodes; ++k) {
        const InpJunction& junction = model.junctions[static_cast<std::size_t>(k - 2)];
        numbers[junction.place.item] = k;
        Node& node = net.nodes[k];
        node = Node{};
        node.elevation = Stored(junction.elevation);
        // A demand is an outflow, hence the minus sign: 448.831 GPM with a multiplier of 2 is
        // stored as -2 cfs.
        node.inflow = Stored(-junction.demand * model.demandMultiplier / model.flowUnit.perPnaUnit);
        // Sums the stored floats, not the file's demands, so that node 1 supplies what the network
        // really holds; the total is rounded only once, when it is stored.
        supplied -= node.inflow;
        net.ids.nodes[k] = junction.place.item;
    }
    net.nodes[1].inflow = Stored(supplied);
    for (int k = 1; k <= nodes; ++k) {
        const auto at = model.coordinates.find(net.ids.nodes[k]);
        // A node without coordinates stays at 0, 0, and coordinates of an unknown ID are never
        // looked up.
        if (at == model.coordinates.end()) continue;
        net.nodes[k].x = Stored(at->second.first);
        net.nodes[k].y = Stored(at->second.second);
    }
}

void TakePipes(const InpModel& model, const std::string& file, const NodeNumbers& numbers,
               Network& net) {
    // As with the nodes, the limit comes before any write; index MaxPipes is the first pipe too
    // many.
    if (model.pipes.size() > static_cast<std::size_t>(MaxPipes))
        throw RefusalAt(file, model.pipes[MaxPipes].place,
                        "more than the " + std::to_string(MaxPipes) + " pipes a design holds");
    const bool metric = model.flowUnit.metric;
    net.pipeCount = static_cast<int16_t>(model.pipes.size());
    for (int p = 1; p <= net.pipeCount; ++p) {
        const InpPipe& from = model.pipes[static_cast<std::size_t>(p - 1)];
        // IDs are matched exactly, upper and lower case being different. A pipe may name only
        // nodes TakeNodes has numbered, and the refusal points at the pipe's own line.
        const auto end = [&](const std::string& id) {
            const auto at = numbers.find(id);
            if (at == numbers.end()) throw RefusalAt(file, from.place, "no node of the ID " + id);
            return static_cast<int16_t>(at->second);
        };
        Pipe& pipe = net.pipes[p];
        pipe = Pipe{};
        pipe.fromNode = end(from.from);
        pipe.toNode = end(from.to);
        pipe.length = Stored(from.length);
        // The file's millimetres become centimetres, 300 giving 30; inches are kept.
        pipe.diameter = Stored(metric ? from.diameter / kMillimetresPerCentimetre : from.diameter);
        pipe.hwC = Stored(from.roughness);
        net.ids.pipes[p] = from.place.item;
    }
}

// Joins the items with commas after the opening words, as in "Read over: [TAGS], [TIMES]".
std::string Listed(std::string_view start, const std::vector<std::string>& items) {
    std::string line(start);
    for (std::size_t i = 0; i < items.size(); ++i)
        line.append(i == 0 ? "" : ", ").append(items[i]);
    return line;
}

std::vector<std::string> Notice(const InpModel& model, const Network& net) {
    std::vector<std::string> notice;
    std::vector<std::string> sections;
    for (const std::string& section : model.readOver)
        sections.push_back("[" + section + "]");
    if (!sections.empty()) notice.push_back(Listed("Read over: ", sections));
    if (!model.minorLosses.empty())
        notice.push_back(Listed("Read over: the minor losses of pipes ", model.minorLosses));
    if (!model.emitters.empty())
        notice.push_back(Listed("Read over: the emitters of nodes ", model.emitters));
    // Added even when nothing was read over, so the notice is never empty.
    notice.push_back("Node 1 is reservoir " + net.ids.nodes[1] + "; nodes 2 to " +
                     std::to_string(net.nodeCount) + " the junctions and pipes 1 to " +
                     std::to_string(net.pipeCount) + " the pipes, in the file's order.");
    return notice;
}

}  // namespace

ImportedDesign ImportInp(std::string_view text, const std::string& fileName) {
    const InpModel model = ReadInpModel(text, fileName);
    ImportedDesign design;
    Network& net = design.net;
    SetUnitSystem(net, model.flowUnit.metric ? "Metric" : "English");
    ResetUnitConstants(net);
    // Keeps the file's lengths; with FromPlan a solve would replace them by straight-line
    // distances between the nodes.
    net.pipeLengths = PipeLengths::AsEntered;
    NodeNumbers numbers;
    // The reader has already refused single numbers beyond a float, but demands can still grow
    // past it by being summed, multiplied or converted, which is why the message speaks of a
    // demand. An ImportRefusal thrown inside is no RunTimeError and passes through with its own
    // words.
    try {
        TakeNodes(model, fileName, net, numbers);
        TakePipes(model, fileName, numbers, net);
    } catch (const RunTimeError&) {
        throw ImportRefusal(ShownName(fileName) + ": a demand beyond the numbers a design holds.");
    }
    // The loop search is given only the network, so the file's name is put in front of its refusal
    // here.
    try {
        FindLoopsFromPlan(net);
    } catch (const ImportRefusal& refusal) {
        throw ImportRefusal(ShownName(fileName) + ": " + refusal.what());
    }
    BalancedStartingFlows(net);
    design.notice = Notice(model, net);
    return design;
}

ImportedDesign ImportInpFile(const std::string& path) {
    try {
        // The path doubles as the file name, since ShownName drops the folder. Refusals from
        // ImportInp already name the file and are not caught here; only run-time errors, such as a
        // failed read, are reworded.
        return ImportInp(ReadWholeFile(path, kMaxInpFileBytes), path);
    } catch (const RunTimeError& error) {
        throw ImportRefusal(ShownName(path) + ": " + RunTimeErrorMessage(error.code()));
    }
}

}  // namespace pna
