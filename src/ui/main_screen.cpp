/*
 * Rebuilds the screen from nothing: the menu bar is defined again from its table, the background
 * is painted, and the bar is drawn over it before the status line.
 */
#include "ui/main_screen.hpp"

#include <string_view>

#include "toolkit/cp437.hpp"
#include "ui/menu_table.hpp"
#include "ui/status_line.hpp"

namespace pna {

namespace {

constexpr int kEnabled = 1;

}  // namespace

void DefineMenuBar(MenuBar& menus) {
    for (const MenuEntry& entry : kProgramMenuBar) {
        // Every repaint sets each entry back to enabled.
        menus.SetMenuItem(entry.menu, entry.item, kEnabled, entry.text, entry.accessPos);
        if (entry.shortcut != NoKey) menus.SetMenuShortcut(entry.menu, entry.item, entry.shortcut);
    }
    menus.SetMenuColors({Black, White, Red, DarkGrey, BrightWhite, Black, LightRed});
    menus.LayoutMenuBar();
}

namespace {

void PaintBackground(Console& console) {
    console.Color(15, 1);
    console.Cls();
    // Columns 2 to 78 in steps of 4 and rows 2 to 24 in steps of 2 give 20 by 12 dots.
    for (int col = 2; col <= 78; col += 4) {
        for (int row = 2; row <= 24; row += 2) {
            console.Locate(row, col);
            console.Print(std::string_view(reinterpret_cast<const char*>(&GlyphMiddleDot), 1));
        }
    }
}

}  // namespace

void RedrawMainScreen(App& app) {
    // The pointer stays hidden until the painting is done.
    app.tk.HideMouse();
    DefineMenuBar(app.menus);
    PaintBackground(app.tk.console());
    app.menus.ShowMenuBar();
    app.tk.ShowMouse();
    app.tk.terminal().ShowStatusLine(StatusLineText(app));
}

}  // namespace pna
