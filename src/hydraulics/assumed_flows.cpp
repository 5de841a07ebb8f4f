#include "hydraulics/assumed_flows.hpp"

#include <cmath>
#include <string>

#include "hydraulics/consistency_check.hpp"
#include "model/checked_math.hpp"
#include "format/number_text.hpp"

namespace pna {
namespace {

constexpr float CarriedFlowThreshold = 0.001f;
constexpr int StepLimit = 2000;
constexpr int PipeListRoom = 100;

// One step of a walk, for the progress lines.
struct Step {
    int pipe = 0;
    int from = 0;
    int to = 0;
    float unaccounted = 0;
};

std::string Item(int number) {
    return NumberText(static_cast<int16_t>(number)) + " ";
}

void WriteStep(const Step& step, HydraulicsUi& ui) {
    ui.Locate(14, 12);
    ui.Print(std::string(50, ' '));
    ui.Locate(14, 12);
    ui.Print("**** Following Pipe " + Item(step.pipe) + " From Node " + Item(step.from) +
             " To Node " + Item(step.to) + " ****");
    ui.Locate(13, 16);
    ui.Print("**** Node Flow Unaccounted for " + NumberText(step.unaccounted) + " " + " ****");
    ui.Show();
}

void AlertNotConverging(HydraulicsUi& ui) {
    ui.Alert(
        "Your assumed flows are not converging.|This is most likely due to redundant data.|"
        "Please check all your loop and node data.|",
        9, 10, 15, 70);
}

// The pipe a walk at `node` follows: entry floor(r x (count - 0.5)) + 1 of the
// node's pipes, so the last one is taken half as often as each other.
int ChoosePipe(const Network& net, int node, RandomSource& random) {
    CheckedTable<int, PipeListRoom> pipes;
    const int count = PipesAtNode(net, node, pipes);
    if (count == 0) return 0;
    return pipes[static_cast<long>(std::floor(random.Next() * (count - 0.5))) + 1];
}

// The last step taken stays on the screen, however fast the walks ran.
void ShowLastStep(const Step& last, HydraulicsUi& ui) {
    if (last.pipe != 0 && ui.ProgressDue(true)) WriteStep(last, ui);
}

// Sends one supply node's inflow on; false when the walk had to be abandoned.
bool Walk(Network& net, int supplyNode, CheckedTable<float, MaxNodes>& demand, HydraulicsUi& ui,
          RandomSource& random, Step& shown) {
    float carried = net.nodes[supplyNode].inflow;
    int node = supplyNode;
    int steps = 0;
    for (bool on = true; on;) {
        if (++steps > StepLimit) return false;
        if (carried <= CarriedFlowThreshold) break;  // the remainder is dropped
        const int pipe = ChoosePipe(net, node, random);
        if (pipe == 0) return false;  // only a supply node without any pipe
        Pipe& along = net.pipes[pipe];
        const bool forward = along.fromNode == node;
        const int next = forward ? along.toNode : along.fromNode;
        along.assumedFlow = ToSingle(forward ? double{along.assumedFlow} + carried
                                             : double{along.assumedFlow} - carried);
        float& taken = demand[next];
        if (taken >= carried) {
            taken = ToSingle(double{taken} - carried);
            carried = 0;
            on = false;
        } else {
            carried = ToSingle(double{carried} - taken);
            taken = 0;
        }
        const Step step{pipe, node, next, carried};
        if (ui.ProgressDue(false)) WriteStep(step, ui);
        shown = step;
        node = next;
    }
    return true;
}

}  // namespace

int16_t MakeAssumedFlows(Network& net, HydraulicsUi& ui, RandomSource& random) {
    if (CheckInputConsistency(net, ui) != 0) return 0;
    for (int p = 1; p <= net.pipeCount; ++p)
        net.pipes[p].assumedFlow = 0;
    CheckedTable<float, MaxNodes> demand;
    for (int n = 1; n <= net.nodeCount; ++n) {
        const float inflow = net.nodes[n].inflow;
        demand[n] = inflow < 0 ? -inflow : 0;
    }
    Step last;
    for (int n = 1; n <= net.nodeCount; ++n) {
        if (net.nodes[n].inflow > 0 && !Walk(net, n, demand, ui, random, last)) {
            ShowLastStep(last, ui);
            AlertNotConverging(ui);
            return 0;
        }
    }
    ShowLastStep(last, ui);
    ui.RedrawMainScreen();
    ui.Alert(
        "Flow Assumptions Made.|Use <Calculate>, <Hardy Cross> to|calculate the actual flows in "
        "the|network|",
        9, 10, 15, 70);
    return -1;
}

}  // namespace pna
