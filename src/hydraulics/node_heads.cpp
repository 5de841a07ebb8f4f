#include "hydraulics/node_heads.hpp"

#include "hydraulics/working_units.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

bool IsNode(const Network& net, int node) {
    return node >= 1 && node <= net.nodeCount;
}

int FlowSign(float flow) {
    return flow > 0 ? 1 : (flow < 0 ? -1 : 0);
}

// The energy balance along pipe e between m and n: the total head falls by the
// head loss in the direction of the flow.
float HeadAcross(const Network& net, int e, int m, int n) {
    const Pipe& pipe = net.pipes[e];
    const double s = FlowSign(pipe.calculatedFlow);
    const double h = pipe.headLoss;
    const double zm = net.nodes[m].elevation;
    const double zn = net.nodes[n].elevation;
    const double pn = net.nodes[n].pressureHead;
    const double im = net.nodes[m].pressureIncrease;
    if (pipe.fromNode == m) return ToSingle(s * h - (zm - zn) + pn + im);
    return ToSingle(pn - s * h + (zn - zm) + im);
}

void WriteHeadsLine(HydraulicsUi& ui) {
    ui.Locate(12, 20);
    ui.Print("****** CALCULATING HEADS. PLEASE ");
    ui.Color(30);
    ui.Print("STANDBY ");
    ui.Color(0);
    ui.Print("******");
    ui.NewLine();
    if (ui.ProgressDue(false)) ui.Show();
}

}  // namespace

NeighbourTable::NeighbourTable(const Network& net) : nodeCount_(net.nodeCount) {
    // Count each node's pairs, then place them in pipe order; ends that are not
    // nodes of the network are never asked for.
    if (nodeCount_ > MaxNodes) throw RunTimeError(SubscriptOutOfRange);
    std::array<int, MaxNodes + 2> fill{};
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 1; j <= net.pipeCount; ++j) {
            const Pipe& pipe = net.pipes[j];
            for (const auto& [end, other] :
                 {std::pair{pipe.fromNode, pipe.toNode}, std::pair{pipe.toNode, pipe.fromNode}}) {
                if (!IsNode(net, end)) continue;
                if (pass == 0)
                    ++start_[end + 1];
                else
                    items_[fill[end]++] = Neighbour{j, other};
            }
        }
        if (pass == 0) {
            for (int n = 1; n <= nodeCount_ + 1; ++n)
                start_[n] += start_[n - 1];
            fill = start_;
        }
    }
}

std::span<const Neighbour> NeighbourTable::Of(int node) const {
    if (node < 1 || node > nodeCount_) return {};
    return {items_.data() + start_[node], items_.data() + start_[node + 1]};
}

LastLoopEntry::LastLoopEntry(const Network& net) {
    int position = 0;
    for (int k = 1; k <= net.loopCount; ++k) {
        const Loop& loop = net.loops[k];
        for (int j = 1; j <= loop.entryCount; ++j)
            position_[LoopEntryPipe(loop.entries[j])] = ++position;
    }
}

float NodeHeadFromNeighbour(const Network& net, const LastLoopEntry& last,
                            std::span<const Neighbour> neighboursOfN, int m, int n,
                            int throughPipe) {
    int deciding = 0;
    int decidingPosition = 0;
    for (const Neighbour& pair : neighboursOfN) {
        if (pair.node != m || last.Of(pair.pipe) <= decidingPosition) continue;
        deciding = pair.pipe;
        decidingPosition = last.Of(pair.pipe);
    }
    return HeadAcross(net, deciding != 0 ? deciding : throughPipe, m, n);
}

void ComputeNodeHeads(Network& net, HydraulicsUi& ui) {
    if (IsMetric(net.units)) {
        for (int n = 1; n <= net.nodeCount; ++n)
            NodeToWorkingUnits(net.nodes[n]);
    }
    const NeighbourTable neighbours(net);
    const LastLoopEntry last(net);
    // Heads are carried from node 1 only; a node never reached keeps 0.
    CheckedTable<bool, MaxNodes> reached;
    for (int n = 2; n <= net.nodeCount; ++n)
        net.nodes[n].pressureHead = 0;
    reached[1] = true;
    int reachedCount = 1;
    bool reachedNew = false;
    do {
        reachedNew = false;
        for (int n = 1; n <= net.nodeCount; ++n) {
            if (!reached[n]) continue;
            for (const Neighbour& pair : neighbours.Of(n)) {
                if (!IsNode(net, pair.node) || reached[pair.node]) continue;
                net.nodes[pair.node].pressureHead =
                    NodeHeadFromNeighbour(net, last, neighbours.Of(n), pair.node, n, pair.pipe);
                reached[pair.node] = true;
                ++reachedCount;
                reachedNew = true;
            }
        }
        WriteHeadsLine(ui);
        for (int n = 1; n <= net.nodeCount; ++n) {
            Node& node = net.nodes[n];
            node.totalHead = ToSingle(double{node.elevation} + node.pressureHead);
        }
    } while (reachedNew && reachedCount < net.nodeCount);
}

}  // namespace pna
