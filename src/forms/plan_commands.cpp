/*
 * Runs the commands that change the network as a whole. Each passes its change to ChangeThePlan as
 * a lambda, and that function alone replaces app.net. The remove commands first ask for an item,
 * and a node with pipes joined to it also needs a yes from RemoveWithPipes.
 */
#include "forms/plan_commands.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/item_form.hpp"
#include "interop/import_refusal.hpp"
#include "interop/plan_loops.hpp"
#include "interop/remove_items.hpp"
#include "interop/starting_flows.hpp"
#include "ui/dialogs.hpp"

namespace pna {
namespace {

// The answer that stands for the first button, "Remove"; any other counts as a cancel.
constexpr int kRemoveChosen = 1;
constexpr std::size_t kNamesPerLine = 3;
constexpr int kLastAlertRow = 24;

// Changes a copy of the network; the network takes it, and the user is told,
// only when the change and the loops of its plan succeed.
template <typename Change>
void ChangeThePlan(App& app, const std::string& done, Change change) {
    Network changed = app.net;
    try {
        change(changed);
    } catch (const ImportRefusal& refusal) {
        // Only a refusal is handled here; another exception goes on to the caller, with app.net
        // unchanged as well.
        app.tk.ShowAlert({refusal.what(), kTallMessageFrame});
        return;
    }
    // Moved before the alert, which reads the new loop count from app.net.
    app.net = std::move(changed);
    // done is empty for a plain search, otherwise a line of its own ending in "|", which is why it
    // needs the taller frame.
    app.tk.ShowAlert({done + std::to_string(app.net.loopCount) +
                          " loops found from the plan, and starting flows|"
                          "that balance at every node made.|Use <Calculate>, <Hardy Cross> to|"
                          "calculate the actual flows in the network",
                      done.empty() ? kMessageFrame : kTallMessageFrame});
}

// The pipes' names, a few to an alert line.
std::string PipeLines(const Network& net, const std::vector<int>& pipes) {
    std::string lines;
    // Names 0, 3, 6 and so on begin a new line, the first one included, since the question's
    // opening words stand before it.
    for (std::size_t i = 0; i < pipes.size(); ++i)
        lines.append(i % kNamesPerLine == 0 ? "|" : ", ").append(PipeName(net, pipes[i]));
    return lines;
}

bool RemoveWithPipes(App& app, int node) {
    const std::vector<int> joined = PipesJoinedTo(app.net, node);
    // No pipe would go with the node, so there is nothing to ask.
    if (joined.empty()) return true;
    const std::string question = NodeName(app.net, node) + " is joined to" +
                                 PipeLines(app.net, joined) + ".|Remove the node and these pipes?";
    // Rounds up: 7 pipes take (7 + 2) / 3 = 3 lines, and the opening words and the question make
    // it 5.
    const int lines = 2 + static_cast<int>((joined.size() + kNamesPerLine - 1) / kNamesPerLine);
    // 5 lines ask for row1 + 8; a node with many pipes is held at row 24.
    const Rect frame = MessageFrameTo(std::min(kLastAlertRow, kMessageFrame.row1 + lines + 3));
    return app.tk.ShowAlert({question, frame, {"Remove", "Cancel"}}) == kRemoveChosen;
}

}  // namespace

void FindLoopsCommand(App& app) {
    // Both steps work on the same copy, so a refusal from either one also discards the loops
    // already found.
    ChangeThePlan(app, "", [](Network& net) {
        FindLoopsFromPlan(net);
        BalancedStartingFlows(net);
    });
}

void RemovePipeCommand(App& app) {
    const int pipe =
        ChooseNumberedItem(app, app.net.pipeCount, "Pipe Number ", "Enter Pipe to Remove");
    if (pipe == 0) return;
    // The name is built before the removal, while the number still belongs to this pipe.
    ChangeThePlan(app, PipeName(app.net, pipe) + " removed, the pipes after it renumbered.|",
                  [pipe](Network& net) { RemovePipe(net, pipe); });
}

// For node 1 the question is skipped, and the refusal reaches the user through the alert in
// ChangeThePlan.
void RemoveNodeCommand(App& app) {
    const int node =
        ChooseNumberedItem(app, app.net.nodeCount, "Node Number ", "Enter Node to Remove");
    // Node 1 is refused by the removal itself, before any question.
    if (node == 0 || (node != 1 && !RemoveWithPipes(app, node))) return;
    ChangeThePlan(app, NodeName(app.net, node) + " removed, the items after it renumbered.|",
                  [node](Network& net) { RemoveNode(net, node); });
}

}  // namespace pna
