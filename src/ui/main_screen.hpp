#pragma once
// The main screen: the menu bar over the dotted blue background.

#include <span>

#include "app/app.hpp"

namespace pna {

// Repaints the whole main screen (menu bar and background) and leaves the
// mouse pointer visible; wipes whatever was on the screen.
void RedrawMainScreen(App& app);

struct MenuEntry {
    int menu;
    int item;  // 0: the menu's title
    const char* text;
    int accessPos;
};

// Every title and item of the bar, in the order they are defined; the texts
// keep their trailing blanks.
std::span<const MenuEntry> ProgramMenuBar();

// Defines and lays out the program's menu bar: titles, items, the Ctrl-X
// shortcut and the colours.
void DefineMenuBar(MenuBar& menus);

}  // namespace pna
