#include "hydraulics/assumed_flows.hpp"

#include <array>
#include <cmath>

#include "hydraulics/consistency_check.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

constexpr float kCarriedFlowThreshold = 0.001f;
constexpr int kStepLimit = 2000;
constexpr int kPipeListRoom = 100;

// The assumed flows the walks build, by pipe number; the network's own are
// replaced only when every walk has ended.
using WalkFlows = std::array<float, MaxPipes + 1>;

// The pipe a walk at `node` follows: entry floor(r x (count - 0.5)) + 1 of the
// node's pipes, so the last one is taken half as often as each other.
int ChoosePipe(const Network& net, int node, RandomSource& random) {
    CheckedTable<int, kPipeListRoom> pipes;
    const int count = PipesAtNode(net, node, pipes);
    if (count == 0) return 0;
    return pipes[static_cast<long>(std::floor(random.Next() * (count - 0.5))) + 1];
}

struct WalkState {
    CheckedTable<float, MaxNodes> demand;
    WalkFlows flows{};
    WalkStep last;
};

// Sends one supply node's inflow on; false when the walk had to be abandoned.
bool Walk(const Network& net, int supplyNode, WalkState& state, AnalysisObserver& observer,
          RandomSource& random) {
    float carried = net.nodes[supplyNode].inflow;
    int node = supplyNode;
    int steps = 0;
    for (bool on = true; on;) {
        if (++steps > kStepLimit) return false;
        if (carried <= kCarriedFlowThreshold) break;  // the remainder is dropped
        const int pipe = ChoosePipe(net, node, random);
        if (pipe == 0) return false;  // only a supply node without any pipe
        const Pipe& along = net.pipes[pipe];
        const bool forward = along.fromNode == node;
        const int next = forward ? along.toNode : along.fromNode;
        float& flow = state.flows[pipe];
        flow = ToSingle(forward ? double{flow} + carried : double{flow} - carried);
        float& taken = state.demand[next];
        if (taken >= carried) {
            taken = ToSingle(double{taken} - carried);
            carried = 0;
            on = false;
        } else {
            carried = ToSingle(double{carried} - taken);
            taken = 0;
        }
        state.last = {pipe, node, next, carried};
        observer.WalkStepTaken(state.last);
        node = next;
    }
    return true;
}

// Every supply node's walk in node order; false when one was abandoned.
bool WalkEverySupply(const Network& net, WalkState& state, AnalysisObserver& observer,
                     RandomSource& random) {
    for (int n = 1; n <= net.nodeCount; ++n) {
        const float inflow = net.nodes[n].inflow;
        state.demand[n] = inflow < 0 ? -inflow : 0;
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        if (net.nodes[n].inflow > 0 && !Walk(net, n, state, observer, random)) return false;
    }
    return true;
}

}  // namespace

AssumedFlowsResult MakeAssumedFlows(Network& net, AnalysisObserver& observer,
                                    FindingAnswerer& answerer, RandomSource& random) {
    if (CheckInputConsistency(net, observer, answerer) != CheckResult::Passed)
        return AssumedFlowsResult::Stopped;
    WalkState state;
    const bool made = WalkEverySupply(net, state, observer, random);
    observer.WalksEnded(state.last);
    if (!made) {
        answerer.Respond(WalksNotConverging{});
        return AssumedFlowsResult::Stopped;
    }
    for (int p = 1; p <= net.pipeCount; ++p)
        net.pipes[p].assumedFlow = state.flows[p];
    observer.FlowsAssumed();
    return AssumedFlowsResult::Made;
}

}  // namespace pna
