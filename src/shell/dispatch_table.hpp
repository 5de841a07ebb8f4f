#pragma once
// Which command serves which menu pick.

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
