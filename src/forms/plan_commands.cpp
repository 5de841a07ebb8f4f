#include "forms/plan_commands.hpp"

#include "interop/import_refusal.hpp"
#include "interop/plan_loops.hpp"
#include "interop/starting_flows.hpp"

namespace pna {

void FindLoopsCommand(App& app) {
    Network found = app.net;
    try {
        FindLoopsFromPlan(found);
    } catch (const ImportRefusal& refusal) {
        app.tk.ShowAlert({refusal.what(), kTallMessageFrame});
        return;
    }
    BalancedStartingFlows(found);
    app.net = std::move(found);
    app.tk.ShowAlert({std::to_string(app.net.loopCount) +
                          " loops found from the plan, and starting flows|"
                          "that balance at every node made.|Use <Calculate>, <Hardy Cross> to|"
                          "calculate the actual flows in the network",
                      kMessageFrame});
}

}  // namespace pna
