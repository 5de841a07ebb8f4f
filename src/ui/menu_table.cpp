/*
 * Gives access to the menu bar that is built at compile time.
 */
#include "ui/menu_table.hpp"

namespace pna {

std::span<const MenuEntry> ProgramMenuBar() {
    return kProgramMenuBar;
}

// Item 0 finds a menu's title; the pointer stays valid throughout.
const MenuEntry* FindMenuEntry(int menu, int item) {
    for (const MenuEntry& entry : kProgramMenuBar) {
        if (entry.menu == menu && entry.item == item) return &entry;
    }
    return nullptr;
}

}  // namespace pna
