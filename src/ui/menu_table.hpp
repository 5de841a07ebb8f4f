#pragma once
// The program's menu bar as the bar and the command loop read it: every
// title and item of menu_table.inc, numbered by its place.

#include <array>
#include <cstddef>
#include <span>

#include "toolkit/keys.hpp"

namespace pna {

enum MenuFlag : unsigned {
    Plain = 0,
    ClockwiseReminder = 1,  // the reminder to list a loop's pipes clockwise, first
};

// An item without a shortcut key.
inline constexpr int NoKey = 0;

struct MenuEntry {
    int menu;
    int item;  // 0: the menu's title
    const char* text;
    int accessPos;
    int shortcut = NoKey;
    unsigned flags = Plain;
};

namespace menu_table {

// One line of menu_table.inc, before numbering.
struct Line {
    bool title;
    const char* text;
    int accessPos;
    int shortcut;
    unsigned flags;
};

inline constexpr Line kLines[] = {
#define PNA_MENU(text, access) {true, text, access, NoKey, Plain},
#define PNA_ITEM(text, access, command, shortcut, flags) {false, text, access, shortcut, flags},
#define PNA_SEPARATOR() {false, "-", 1, NoKey, Plain},
#include "ui/menu_table.inc"
#undef PNA_MENU
#undef PNA_ITEM
#undef PNA_SEPARATOR
};

template <std::size_t N>
constexpr std::array<MenuEntry, N> Numbered(const Line (&lines)[N]) {
    std::array<MenuEntry, N> entries{};
    int menu = 0;
    int item = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Line& line = lines[i];
        menu += line.title ? 1 : 0;
        item = line.title ? 0 : item + 1;
        entries[i] = MenuEntry{menu, item, line.text, line.accessPos, line.shortcut, line.flags};
    }
    return entries;
}

}  // namespace menu_table

// Every title and item of the bar, in the table's order (each title first);
// the texts keep their trailing blanks.
inline constexpr std::array kProgramMenuBar = menu_table::Numbered(menu_table::kLines);

std::span<const MenuEntry> ProgramMenuBar();

// The entry of a picked pair, or nullptr when the bar has no such item.
const MenuEntry* FindMenuEntry(int menu, int item);

}  // namespace pna
