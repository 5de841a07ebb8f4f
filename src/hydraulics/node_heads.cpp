#include "hydraulics/node_heads.hpp"

#include <array>
#include <bit>
#include <cstdint>

#include "model/checked_math.hpp"

namespace pna {
namespace {

bool IsNode(const Network& net, int node) {
    return node >= 1 && node <= net.nodeCount;
}

int FlowSign(float flow) {
    return flow > 0 ? 1 : (flow < 0 ? -1 : 0);
}

// The values of one head computation.
struct HeadRun {
    const Network& net;
    const BalancedPipes& pipes;
    WorkingNodes& nodes;
};

// The energy balance along pipe e between m and n: the total head falls by the
// head loss in the direction of the flow.
float HeadAcross(const HeadRun& run, int e, int m, int n) {
    const double s = FlowSign(run.pipes.flow[e]);
    const double h = run.pipes.headLoss[e];
    const WorkingNodes& nodes = run.nodes;
    const double zm = nodes.elevation[m];
    const double zn = nodes.elevation[n];
    const double pn = nodes.pressureHead[n];
    const double im = nodes.pressureIncrease[m];
    if (run.net.pipes[e].fromNode == m) return ToSingle(s * h - (zm - zn) + pn + im);
    return ToSingle(pn - s * h + (zn - zm) + im);
}

// Pressure head of node m carried from its reached neighbour n. The pipe joining
// them that the last loop entry names decides; when no loop lists such a pipe,
// the pipe through which m was reached carries the head (the same energy balance).
float NodeHeadFromNeighbour(const HeadRun& run, const LastLoopEntry& last,
                            std::span<const Neighbour> neighboursOfN, int m, int n,
                            int throughPipe) {
    int deciding = 0;
    int decidingPosition = 0;
    for (const Neighbour& pair : neighboursOfN) {
        if (pair.node != m || last.Of(pair.pipe) <= decidingPosition) continue;
        deciding = pair.pipe;
        decidingPosition = last.Of(pair.pipe);
    }
    return HeadAcross(run, deciding != 0 ? deciding : throughPipe, m, n);
}

// Nodes by number, as bits: the nodes reached that have not yet passed their
// head on. A sweep takes them in increasing order, and with them those it
// reaches beyond the node it is at, as a scan of every node would.
class PendingNodes {
  public:
    void Add(int node) { words_[node / WordBits] |= uint64_t{1} << (node % WordBits); }
    // The smallest pending node above `after`, taken out; 0 when there is none.
    int TakeAfter(int after) {
        const int start = after + 1;
        for (int w = start / WordBits; w < WordCount; ++w) {
            uint64_t bits = words_[w];
            if (w == start / WordBits) bits &= ~uint64_t{0} << (start % WordBits);
            if (bits == 0) continue;
            const int node = w * WordBits + std::countr_zero(bits);
            words_[w] &= ~(uint64_t{1} << (node % WordBits));
            return node;
        }
        return 0;
    }

  private:
    static constexpr int WordBits = 64;
    static constexpr int WordCount = MaxNodes / WordBits + 1;
    std::array<uint64_t, WordCount> words_{};
};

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

void ComputeNodeHeads(const Network& net, const HeadTables& tables, const BalancedPipes& pipes,
                      WorkingNodes& nodes, AnalysisObserver& observer) {
    const HeadRun run{net, pipes, nodes};
    const NeighbourTable& neighbours = tables.neighbours;
    const LastLoopEntry& last = tables.last;
    // Heads are carried from node 1 only; a node never reached keeps 0. A
    // node passes its head on once, in the first sweep that finds it reached:
    // then every neighbour of it is reached, so later sweeps skip it.
    std::array<bool, MaxNodes + 1> reached{};
    PendingNodes pending;
    for (int n = 2; n <= net.nodeCount; ++n)
        nodes.pressureHead[n] = 0;
    reached[1] = true;
    pending.Add(1);
    HeadSweep sweep{0, 1};
    std::array<int, MaxNodes> reachedNow;  // the nodes the current sweep reached
    int reachedNowCount = 0;
    do {
        reachedNowCount = 0;
        for (int n = pending.TakeAfter(0); n != 0; n = pending.TakeAfter(n)) {
            for (const Neighbour& pair : neighbours.Of(n)) {
                if (!IsNode(net, pair.node) || reached[pair.node]) continue;
                nodes.pressureHead[pair.node] =
                    NodeHeadFromNeighbour(run, last, neighbours.Of(n), pair.node, n, pair.pipe);
                reached[pair.node] = true;
                pending.Add(pair.node);
                reachedNow[reachedNowCount++] = pair.node;
                ++sweep.reachedNodes;
            }
        }
        ++sweep.sweep;
        observer.HeadSweepDone(sweep);
        // Every total head as the sweep leaves it: after the first, only those
        // of the nodes it reached can have changed.
        const auto setTotal = [&](int n) {
            nodes.totalHead[n] = ToSingle(double{nodes.elevation[n]} + nodes.pressureHead[n]);
        };
        if (sweep.sweep == 1) {
            for (int n = 1; n <= net.nodeCount; ++n)
                setTotal(n);
        } else {
            for (int i = 0; i < reachedNowCount; ++i)
                setTotal(reachedNow[i]);
        }
    } while (reachedNowCount > 0 && sweep.reachedNodes < net.nodeCount);
}

}  // namespace pna
