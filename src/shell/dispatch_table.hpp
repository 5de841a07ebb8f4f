#pragma once
// Which command serves which menu pick: the command column of the one menu
// table (ui/menu_table.inc), numbered as the bar numbers its items.

#include <span>

#include "app/app.hpp"

namespace pna {

struct DispatchEntry {
    int menu;
    int item;
    void (*command)(App&);
};

// Every menu pair that names a command; pairs not in it do nothing.
std::span<const DispatchEntry> DispatchTable();

// The command of a pair, or nullptr.
void (*FindCommand(int menu, int item))(App&);

}  // namespace pna
