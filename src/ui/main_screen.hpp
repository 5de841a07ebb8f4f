#pragma once
// The main screen: the menu bar over the dotted blue background.

#include "app/app.hpp"
#include "ui/menu_table.hpp"

namespace pna {

// Repaints the whole main screen (menu bar and background) and leaves the
// mouse pointer visible; wipes whatever was on the screen.
void RedrawMainScreen(App& app);

// Defines and lays out the program's menu bar from its table: titles, items,
// shortcut keys and the colours.
void DefineMenuBar(MenuBar& menus);

}  // namespace pna
