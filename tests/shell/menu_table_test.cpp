// The menu table's columns stay in step: the command found for a pick is the
// one on the line of the item's text, and the flags reach the right items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calculate/clear_data.hpp"
#include "files/model_commands.hpp"
#include "forms/plan_commands.hpp"
#include "output/assumptions_report.hpp"
#include "output/flow_data_report.hpp"
#include "output/node_balance_report.hpp"
#include "output/node_data_report.hpp"
#include "output/text_form.hpp"
#include "shell/dispatch_table.hpp"
#include "shell/shell_commands.hpp"
#include "ui/menu_table.hpp"

namespace pna {
namespace {

// Compares the whole text, trailing blanks included, and gives the first match, or null when no
// item has exactly this text.
const MenuEntry* EntryWithText(const char* text) {
    for (const MenuEntry& entry : ProgramMenuBar()) {
        if (std::strcmp(entry.text, text) == 0) return &entry;
    }
    return nullptr;
}

// Goes from an item's text to its menu and item numbers, then through FindCommand to a function
// compared by address, so a row shifted in one column shows up as the wrong command.
TEST(MenuTable, EachItemDispatchesTheCommandOfItsOwnLine) {
    struct Case {
        const char* text;
        void (*command)(App&);
    };
    const Case cases[] = {
        {"Exit             Ctrl-X", RequestExit},
        {"Clear Data           ", ClearNetwork},
        {"Flow Data", FlowDataReport},
        {"Node Data", NodeDataReport},
        {"Balance of Flow", NodeBalanceReport},
        {"Assumptions", AssumptionsReport},
        {"Print Order Form", PrintOrderForm},
        {"Print About Form", PrintAboutForm},
        {"Import EPANET File       ", ImportModel},
        {"Export EPANET File       ", ExportModel},
        {"Pipe Lengths             ", ChoosePipeLengths},
        {"G. Find Loops From Plan  ", FindLoopsCommand},
    };
    for (const Case& c : cases) {
        const MenuEntry* entry = EntryWithText(c.text);
        // Ends the test on a text not in the table, before the null entry is dereferenced.
        ASSERT_NE(entry, nullptr) << c.text;
        EXPECT_EQ(FindCommand(entry->menu, entry->item), c.command) << c.text;
    }
}

// Both checks compare two truths for every entry, so a flag or shortcut on a wrong item fails just
// as a missing one does.
TEST(MenuTable, OnlyTheLoopItemsRemindAndOnlyExitHasAShortcut) {
    for (const MenuEntry& entry : ProgramMenuBar()) {
        const std::string text = entry.text;
        // A substring is enough here, as the items' texts carry a letter before these words and
        // more after them.
        const bool loopItem = text.find("Loop Information") != std::string::npos;
        // Masks out the one flag, so other flags on the entry do not matter.
        EXPECT_EQ((entry.flags & ClockwiseReminder) != 0, loopItem) << text;
        EXPECT_EQ(entry.shortcut != NoKey, text == "Exit             Ctrl-X") << text;
    }
}

}  // namespace
}  // namespace pna
