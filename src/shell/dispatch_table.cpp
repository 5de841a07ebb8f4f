#include "shell/dispatch_table.hpp"

#include <array>
#include <cstddef>
#include <iterator>

#include "calculate/calculate_commands.hpp"
#include "calculate/clear_data.hpp"
#include "calculate/design_routines.hpp"
#include "calculate/routines_commands.hpp"
#include "calculate/size_pipes.hpp"
#include "files/design_commands.hpp"
#include "forms/all_item_forms.hpp"
#include "forms/initial_information_form.hpp"
#include "forms/item_choosers.hpp"
#include "output/assumptions_report.hpp"
#include "output/flow_data_report.hpp"
#include "output/graphic_loop.hpp"
#include "output/iteration_table_report.hpp"
#include "output/network_plot.hpp"
#include "output/node_balance_report.hpp"
#include "output/node_data_report.hpp"
#include "output/text_form.hpp"
#include "shell/shell_commands.hpp"
#include "shell/start_new_design.hpp"
#include "ui/choose_units.hpp"
#include "ui/design_limits_form.hpp"
#include "ui/menu_table.hpp"
#include "ui/online_help.hpp"

namespace pna {

namespace {

// Its answer, whether data was converted, is for no one in the menu.
void RunChooseUnits(App& app) {
    ChooseUnits(app);
}

using Command = void (*)(App&);

// One slot of the menu table's command column: titles and separators have none.
// (A flag rather than a null test: a function's address is not compared in a
// constant expression under every compiler option.)
struct CommandSlot {
    bool present;
    Command command;
};

constexpr CommandSlot kCommands[] = {
#define PNA_MENU(text, access) {false, nullptr},
#define PNA_ITEM(text, access, command, shortcut, flags) {true, command},
#define PNA_SEPARATOR() {false, nullptr},
#include "ui/menu_table.inc"
#undef PNA_MENU
#undef PNA_ITEM
#undef PNA_SEPARATOR
};
static_assert(std::size(kCommands) == kProgramMenuBar.size());

constexpr std::size_t CommandCount() {
    std::size_t count = 0;
    for (const CommandSlot& slot : kCommands)
        count += slot.present ? 1 : 0;
    return count;
}

// The items that have a command, with their numbers from the bar.
constexpr std::array<DispatchEntry, CommandCount()> kTable = [] {
    std::array<DispatchEntry, CommandCount()> table{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < kProgramMenuBar.size(); ++i) {
        if (!kCommands[i].present) continue;
        table[next++] = {kProgramMenuBar[i].menu, kProgramMenuBar[i].item, kCommands[i].command};
    }
    return table;
}();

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
