#include "hydraulics/consistency_check.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "hydraulics/flow_continuity.hpp"
#include "hydraulics/node_swap.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

struct InflowSummary {
    float sum = 0;
    float largest = 0;
    int lastSupplyNode = 0;
};

InflowSummary SummariseInflows(const Network& net) {
    InflowSummary summary;
    for (int n = 1; n <= net.nodeCount; ++n) {
        const float inflow = net.nodes[n].inflow;
        summary.sum = ToSingle(double{summary.sum} + inflow);
        if (inflow > summary.largest) summary.largest = inflow;
        if (inflow > 0) summary.lastSupplyNode = n;
    }
    return summary;
}

bool InflowsBalance(const Network& net, const InflowSummary& inflows, FindingAnswerer& answerer) {
    if (std::fabs(Divide(inflows.sum, inflows.largest)) <= InflowBalanceLimit) return true;
    answerer.Respond(
        InflowsUnbalanced{.sum = inflows.sum, .lengthUnitLabel = net.units.lengthUnitLabel});
    return false;
}

// Node 1 must supply the network; the user may have it swapped with the last
// supply node.
bool ReferenceNodeSupplies(Network& net, const InflowSummary& inflows, FindingAnswerer& answerer) {
    if (net.nodes[1].inflow > 0) return true;
    const Answer answer =
        answerer.Respond(ReferenceNodeNotSupplying{.supplyNode = inflows.lastSupplyNode});
    if (answer != Answer::Correct) return false;
    SwapNodeNumbers(net, 1, inflows.lastSupplyNode);
    return true;
}

struct EntryPlace {
    int loop = 0;
    int position = 0;
};

bool IsNegative(float entry) {
    return entry < 0;
}

// Where each pipe is listed: its first entry, and the last entry in a loop
// other than the first one's. One scan of the loops finds them for every pipe;
// a sign flipped for one pipe moves no other pipe's places.
struct PipePlaces {
    CheckedTable<EntryPlace, MaxPipes> first;
    CheckedTable<EntryPlace, MaxPipes> other;
};

void FindPipePlaces(const Network& net, PipePlaces& places) {
    for (int k = 1; k <= net.loopCount; ++k) {
        const Loop& loop = net.loops[k];
        for (int j = 1; j <= loop.entryCount; ++j) {
            const int p = LoopEntryPipe(loop.entries[j]);
            if (p < 1 || p > net.pipeCount) continue;
            if (places.first[p].loop == 0)
                places.first[p] = {k, j};
            else if (k != places.first[p].loop)
                places.other[p] = {k, j};
        }
    }
}

// A pipe shared by two loops runs with one and against the other. Compares the
// pipe's first loop with the last other loop that lists it.
bool SharedPipesOppose(Network& net, FindingAnswerer& answerer) {
    PipePlaces places;
    FindPipePlaces(net, places);
    for (int p = 1; p <= net.pipeCount; ++p) {
        const EntryPlace first = places.first[p];
        const EntryPlace other = places.other[p];
        if (other.loop == 0) continue;
        float& firstEntry = net.loops[first.loop].entries[first.position];
        float& otherEntry = net.loops[other.loop].entries[other.position];
        if (IsNegative(firstEntry) != IsNegative(otherEntry)) continue;
        const Answer answer = answerer.Respond(
            SharedPipeSameSign{.pipe = p, .firstLoop = first.loop, .otherLoop = other.loop});
        if (answer == Answer::ChangeFirstLoop)
            firstEntry = -firstEntry;
        else if (answer == Answer::ChangeOtherLoop)
            otherEntry = -otherEntry;
        else
            return false;
    }
    return true;
}

// Whether a loop entry's pipe number is one of the network's pipes.
bool IsPipe(const Network& net, int pipe) {
    return pipe >= 1 && pipe <= net.pipeCount;
}

// Start and end node of an entry's pipe in the loop's direction of travel.
int StartNode(const Pipe& pipe, float entry) {
    return entry > 0 ? pipe.fromNode : pipe.toNode;
}

int EndNode(const Pipe& pipe, float entry) {
    return entry > 0 ? pipe.toNode : pipe.fromNode;
}

ChainPipe ChainPipeOf(const Network& net, float entry) {
    const Pipe& pipe = net.pipes[LoopEntryPipe(entry)];
    return {entry, pipe.fromNode, pipe.toNode};
}

LoopChainBroken ChainFinding(const Network& net, int k, float entry, float next) {
    const Loop& loop = net.loops[k];
    std::vector<float> entries;
    for (int j = 1; j <= loop.entryCount; ++j)
        entries.push_back(loop.entries[j]);
    return {.loop = k,
            .entries = std::move(entries),
            .pipe = ChainPipeOf(net, entry),
            .next = ChainPipeOf(net, next)};
}

// The repairs of a chain finding: the loop form, then the two pipe forms.
void RepairChain(const LoopChainBroken& finding, Answer answer, FindingAnswerer& answerer) {
    if (answer == Answer::EditLoop || answer == Answer::EditBoth) answerer.EditLoop(finding.loop);
    if (answer == Answer::EditPipes || answer == Answer::EditBoth) {
        answerer.EditPipe(LoopEntryPipe(finding.pipe.entry));
        answerer.EditPipe(LoopEntryPipe(finding.next.entry));
    }
}

// One finding per entry that names no pipe and per broken joint, the last
// entry joining back to the first; a joint with an entry that names no pipe is
// left to that entry's finding. Any finding means the loops do not close as
// entered; the check goes on with what the forms left.
bool LoopChainsClose(Network& net, FindingAnswerer& answerer) {
    bool closed = true;
    for (int k = 1; k <= net.loopCount; ++k) {
        for (int j = 1; j <= net.loops[k].entryCount; ++j) {
            const Loop& loop = net.loops[k];
            const float entry = loop.entries[j];
            const int pipe = LoopEntryPipe(entry);
            if (!IsPipe(net, pipe)) {
                closed = false;
                if (answerer.Respond(LoopEntryWithoutPipe{
                        .loop = k, .position = j, .entry = entry}) == Answer::EditLoop)
                    answerer.EditLoop(k);
                continue;
            }
            const float next = loop.entries[j == loop.entryCount ? 1 : j + 1];
            const int nextPipe = LoopEntryPipe(next);
            if (!IsPipe(net, nextPipe) ||
                EndNode(net.pipes[pipe], entry) == StartNode(net.pipes[nextPipe], next))
                continue;
            closed = false;
            const LoopChainBroken finding = ChainFinding(net, k, entry, next);
            RepairChain(finding, answerer.Respond(finding), answerer);
        }
    }
    return closed;
}

}  // namespace

CheckResult CheckInputConsistency(Network& net, AnalysisObserver& observer,
                                  FindingAnswerer& answerer) {
    const InflowSummary inflows = SummariseInflows(net);
    if (inflows.largest == 0) {
        answerer.Respond(InflowsNotEntered{});
        return CheckResult::Stopped;
    }
    if (!InflowsBalance(net, inflows, answerer)) return CheckResult::Stopped;
    if (!ReferenceNodeSupplies(net, inflows, answerer)) return CheckResult::Stopped;
    if (!SharedPipesOppose(net, answerer)) return CheckResult::Stopped;
    if (!LoopChainsClose(net, answerer)) return CheckResult::Stopped;
    observer.CheckPassed();
    return CheckResult::Passed;
}

}  // namespace pna
