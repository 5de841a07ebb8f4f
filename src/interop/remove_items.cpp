#include "interop/remove_items.hpp"

#include <algorithm>

#include "interop/import_refusal.hpp"
#include "interop/plan_loops.hpp"
#include "interop/starting_flows.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

void CheckNumber(int number, int count) {
    if (number < 1 || number > count) throw RunTimeError(SubscriptOutOfRange);
}

// Moves the items after `item` down one and clears the last slot.
template <typename Table>
void CloseGap(Table& table, int item, int count) {
    for (int i = item; i < count; ++i)
        table[i] = table[i + 1];
    table[count] = {};
}

void DropPipe(Network& net, int pipe) {
    CloseGap(net.pipes, pipe, net.pipeCount);
    CloseGap(net.ids.pipes, pipe, net.pipeCount);
    --net.pipeCount;
}

void DropNode(Network& net, int node) {
    CloseGap(net.nodes, node, net.nodeCount);
    CloseGap(net.ids.nodes, node, net.nodeCount);
    --net.nodeCount;
    const auto follow = [node](int16_t& end) {
        if (end > node) --end;
    };
    for (int p = 1; p <= net.pipeCount; ++p) {
        follow(net.pipes[p].fromNode);
        follow(net.pipes[p].toNode);
    }
}

// The loops and starting flows of the plan that is left, into net only when
// the plan gives them.
void LoopsOfWhatIsLeft(Network& net, Network left) {
    FindLoopsFromPlan(left);
    BalancedStartingFlows(left);
    net = std::move(left);
}

}  // namespace

std::vector<int> PipesJoinedTo(const Network& net, int node) {
    std::vector<int> pipes;
    for (int p = 1; p <= net.pipeCount; ++p)
        if (net.pipes[p].fromNode == node || net.pipes[p].toNode == node) pipes.push_back(p);
    return pipes;
}

void RemovePipe(Network& net, int pipe) {
    CheckNumber(pipe, net.pipeCount);
    Network left = net;
    DropPipe(left, pipe);
    LoopsOfWhatIsLeft(net, std::move(left));
}

void RemoveNode(Network& net, int node) {
    CheckNumber(node, net.nodeCount);
    if (node == 1)
        throw ImportRefusal("Node 1 is the reference node of the network and cannot be removed.");
    Network left = net;
    std::vector<int> joined = PipesJoinedTo(net, node);
    // From the highest down, so that the numbers still to drop stay as they are.
    std::reverse(joined.begin(), joined.end());
    for (int p : joined)
        DropPipe(left, p);
    DropNode(left, node);
    LoopsOfWhatIsLeft(net, std::move(left));
}

}  // namespace pna
