#include "hydraulics/consistency_check.hpp"

#include <cmath>
#include <string>

#include "hydraulics/node_swap.hpp"
#include "model/checked_math.hpp"
#include "format/number_text.hpp"

namespace pna {
namespace {

constexpr float BalanceLimit = 0.0001f;

std::string Text(int number) {
    return NumberText(static_cast<int16_t>(number));
}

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

bool InflowsBalance(const Network& net, const InflowSummary& inflows, HydraulicsUi& ui) {
    if (std::fabs(Divide(inflows.sum, inflows.largest)) <= BalanceLimit) return true;
    ui.Alert(
        "Your Node Inflow and Outflow do not balance|please enter the Edit Node Information "
        "Routine|and check this data: Your total Sum of Flows|is = " +
            NumberText(inflows.sum) + " " + net.units.lengthUnitLabel + "^3/second.",
        9, 10, 15, 70);
    return false;
}

// Node 1 must supply the network; the user may have it swapped with the last
// supply node.
bool ReferenceNodeSupplies(Network& net, const InflowSummary& inflows, HydraulicsUi& ui) {
    if (net.nodes[1].inflow > 0) return true;
    const int answer = ui.Alert(
        "Your Node flow at node 1 is 0 or an outflow.|This is your reference node and should|"
        "be the node for system flow input. You may|have the program correct this by swapping|"
        "Node 1 and Node " +
            Text(inflows.lastSupplyNode),
        9, 10, 16, 70, "Cancel", "Correct");
    if (answer != 2) return false;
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
bool SharedPipesOppose(Network& net, HydraulicsUi& ui) {
    PipePlaces places;
    FindPipePlaces(net, places);
    for (int p = 1; p <= net.pipeCount; ++p) {
        const EntryPlace first = places.first[p];
        const EntryPlace other = places.other[p];
        if (other.loop == 0) continue;
        float& firstEntry = net.loops[first.loop].entries[first.position];
        float& otherEntry = net.loops[other.loop].entries[other.position];
        if (IsNegative(firstEntry) != IsNegative(otherEntry)) continue;
        const int answer = ui.Alert(
            "Pipe " + Text(p) + " is inconsistent in sign|between loop " + Text(first.loop) +
                " and " + Text(other.loop) +
                ".|You can switch the sign in either loop|or cancel and return to modify your "
                "design.|",
            9, 5, 16, 75, "Cancel", "Change Loop " + Text(first.loop),
            "Change Loop " + Text(other.loop));
        if (answer == 2)
            firstEntry = -firstEntry;
        else if (answer == 3)
            otherEntry = -otherEntry;
        else
            return false;
    }
    return true;
}

// Start and end node of an entry's pipe in the loop's direction of travel.
int StartNode(const Network& net, float entry) {
    const Pipe& pipe = net.pipes[LoopEntryPipe(entry)];
    return entry > 0 ? pipe.fromNode : pipe.toNode;
}

int EndNode(const Network& net, float entry) {
    const Pipe& pipe = net.pipes[LoopEntryPipe(entry)];
    return entry > 0 ? pipe.toNode : pipe.fromNode;
}

std::string PipeEnds(const Network& net, float entry) {
    const Pipe& pipe = net.pipes[LoopEntryPipe(entry)];
    return "Pipe -  " + NumberText(std::fabs(entry)) +
           " Source Node: " + NumberText(pipe.fromNode) +
           "  Destination Node: " + NumberText(pipe.toNode);
}

std::string ChainAlertText(const Network& net, int k, float entry, float next) {
    const Loop& loop = net.loops[k];
    std::string text = "It has been determined that in Loop " + Text(k) + "|That pipe " +
                       NumberText(std::fabs(entry)) + " or Pipe " + NumberText(std::fabs(next)) +
                       " is inconsistent|You should either change the sign of the pipe in loop "
                       "information|or switch the to and from nodes in pipe information||"
                       "Going Clockwise around loop gives pipes:|";
    for (int j = 1; j <= loop.entryCount; ++j) {
        std::string number = NumberText(loop.entries[j]);
        if (number.size() < 4) number.resize(4, ' ');
        text += " " + number;
    }
    return text + "|" + PipeEnds(net, entry) + "|" + PipeEnds(net, next);
}

// One alert per broken joint, the last entry joining back to the first. Any
// button sends the user to the forms; the check goes on with what they left.
int16_t LoopChainsClose(Network& net, HydraulicsUi& ui) {
    int16_t status = 0;
    for (int k = 1; k <= net.loopCount; ++k) {
        for (int j = 1; j <= net.loops[k].entryCount; ++j) {
            const Loop& loop = net.loops[k];
            const float entry = loop.entries[j];
            const float next = loop.entries[j == loop.entryCount ? 1 : j + 1];
            if (EndNode(net, entry) == StartNode(net, next)) continue;
            const int answer = ui.Alert(ChainAlertText(net, k, entry, next), 9, 5, 21, 75,
                                        "Edit Pipes", "Edit Loop", "Edit Both");
            if (answer == 0) continue;
            status = -1;
            if (answer != 1) ui.EditLoop(k);
            if (answer != 2) {
                ui.EditPipe(LoopEntryPipe(entry));
                ui.EditPipe(LoopEntryPipe(next));
            }
        }
    }
    return status;
}

}  // namespace

int16_t CheckInputConsistency(Network& net, HydraulicsUi& ui) {
    const InflowSummary inflows = SummariseInflows(net);
    if (inflows.largest == 0) {
        ui.Alert(
            "Your Node Inflows have not been entered.|The program is incapable of calculating|"
            "determining initial flow assumptions|Use <Input> , <Node Information> to input.",
            9, 10, 15, 70);
        return -1;
    }
    if (!InflowsBalance(net, inflows, ui)) return -1;
    if (!ReferenceNodeSupplies(net, inflows, ui)) return -1;
    if (!SharedPipesOppose(net, ui)) return -1;
    const int16_t status = LoopChainsClose(net, ui);
    if (status == 0)
        ui.Alert("There are no inconsistencies found in your input data.", 9, 10, 12, 70);
    return status;
}

}  // namespace pna
