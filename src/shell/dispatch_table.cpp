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
#include "ui/choose_units.hpp"
#include "ui/online_help.hpp"

namespace pna {

namespace {

// Its answer, whether data was converted, is for no one in the menu.
void RunChooseUnits(App& app) {
    ChooseUnits(app);
}

constexpr DispatchEntry kTable[] = {
    {1, 1, ShowHelp},                // ShowHelp
    {1, 2, SendFormFeedToPrinter},   // Send Form Feed to Printer
    {1, 4, SaveDesign},              // SaveDesign
    {1, 5, RetrieveDesign},          // RetrieveDesign
    {1, 7, RunChooseUnits},          // ChooseUnits
    {1, 9, RequestExit},             // Exit
    {2, 1, CommandNotAvailable},     // Start New Design
    {2, 2, InitialInformationForm},  // InitialInformationForm
    {2, 4, AllLoopForms},            // LoopForm for every loop
    {2, 5, ChooseLoopToEdit},        // ChooseLoopToEdit
    {2, 7, AllPipeForms},            // PipeForm for every pipe
    {2, 8, ChoosePipeToEdit},        // ChoosePipeToEdit
    {2, 10, AllNodeForms},           // NodeForm for every node
    {2, 11, ChooseNodeToEdit},       // ChooseNodeToEdit
    {3, 1, InconsistencyCommand},    // CheckInputConsistency
    {3, 2, AssumedFlowsCommand},     // MakeAssumedFlows
    {3, 3, HardyCrossCommand},       // HardyCross, run mode
    {3, 5, ClearNetwork},            // Clear Data
    {3, 6, StepHardyCrossCommand},   // HardyCross, step mode
    {3, 8, CommandNotAvailable},     // PipeDesign
    {3, 9, CommandNotAvailable},     // NodeLocationDesign
    {3, 10, CommandNotAvailable},    // NodeFlowDesign
    {3, 12, SwapTwoNodesCommand},    // SwapTwoNodesCommand
    {4, 1, FlowDataReport},          // FlowDataReport
    {4, 2, NodeDataReport},          // NodeDataReport
    {4, 3, CommandNotAvailable},     // NodeBalanceReport
    {4, 4, CommandNotAvailable},     // AssumptionsReport
    {4, 5, CommandNotAvailable},     // GraphicLoop
    {4, 7, CommandNotAvailable},     // NetworkPlot
    {5, 1, HeadlossCalculate},       // HeadlossCalculate
    {5, 2, FlowRateCalculate},       // FlowRateCalculate
    {6, 1, PrintOrderForm},          // PrintTextForm ORDER.FRM
    {6, 2, PrintAboutForm},          // PrintTextForm ABOUT.FRM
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
