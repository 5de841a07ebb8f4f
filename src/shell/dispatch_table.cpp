#include "shell/dispatch_table.hpp"

#include "files/design_commands.hpp"
#include "forms/all_item_forms.hpp"
#include "forms/initial_information_form.hpp"
#include "forms/item_choosers.hpp"
#include "reports/flow_data_report.hpp"
#include "reports/node_data_report.hpp"
#include "reports/text_form.hpp"
#include "shell/calculate_commands.hpp"
#include "shell/routines_commands.hpp"
#include "shell/shell_commands.hpp"
#include "shell/start_new_design.hpp"
#include "ui/choose_units.hpp"
#include "ui/online_help.hpp"

namespace pna {

namespace {

// Its answer, whether data was converted, is for no one in the menu.
void RunChooseUnits(App& app) {
    ChooseUnits(app);
}

constexpr DispatchEntry kTable[] = {
    // clang-format off
    {1, 1, ShowHelp},
    {1, 2, SendFormFeedToPrinter},
    {1, 4, SaveDesign},
    {1, 5, RetrieveDesign},
    {1, 7, RunChooseUnits},
    {1, 9, RequestExit},
    {2, 1, StartNewDesign},
    {2, 2, InitialInformationForm},
    {2, 4, AllLoopForms},
    {2, 5, ChooseLoopToEdit},
    {2, 7, AllPipeForms},
    {2, 8, ChoosePipeToEdit},
    {2, 10, AllNodeForms},
    {2, 11, ChooseNodeToEdit},
    {3, 1, InconsistencyCommand},
    {3, 2, AssumedFlowsCommand},
    {3, 3, HardyCrossCommand},
    {3, 5, ClearNetwork},
    {3, 6, StepHardyCrossCommand},
    {3, 8, CommandNotAvailable},     // PipeDesign
    {3, 9, CommandNotAvailable},     // NodeLocationDesign
    {3, 10, CommandNotAvailable},    // NodeFlowDesign
    {3, 12, SwapTwoNodesCommand},
    {4, 1, FlowDataReport},
    {4, 2, NodeDataReport},
    {4, 3, CommandNotAvailable},     // NodeBalanceReport
    {4, 4, CommandNotAvailable},     // AssumptionsReport
    {4, 5, CommandNotAvailable},     // GraphicLoop
    {4, 7, CommandNotAvailable},     // NetworkPlot
    {5, 1, HeadlossCalculate},
    {5, 2, FlowRateCalculate},
    {6, 1, PrintOrderForm},
    {6, 2, PrintAboutForm},
    // clang-format on
};

}  // namespace

std::span<const DispatchEntry> DispatchTable() {
    return kTable;
}

void (*FindCommand(int menu, int item))(App&) {
    for (const DispatchEntry& entry : kTable) {
        if (entry.menu == menu && entry.item == item) return entry.command;
    }
    return nullptr;
}

}  // namespace pna
