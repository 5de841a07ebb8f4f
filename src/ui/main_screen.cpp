#include "ui/main_screen.hpp"

#include <string_view>

#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"

namespace pna {

namespace {

constexpr MenuEntry kMenuBar[] = {
    {1, 0, "Utilities   ", 1},
    {1, 1, "Online Help Function     ", 1},
    {1, 2, "Send Form Feed to Printer", 6},
    {1, 3, "-", 1},
    {1, 4, "Save a Design File       ", 1},
    {1, 5, "Retrieve A Design File   ", 1},
    {1, 6, "-", 1},
    {1, 7, "Choose Units", 1},
    {1, 8, "-", 1},
    {1, 9, "Exit             Ctrl-X", 2},
    {2, 0, "Input      ", 1},
    {2, 1, "   Start New Design      ", 4},
    {2, 2, "   Initial Information   ", 4},
    {2, 3, "-", 1},
    {2, 4, "A. Loop Information (all)", 1},
    {2, 5, "B. Loop Information (one)", 1},
    {2, 6, "-", 1},
    {2, 7, "C. Pipe Information (all)", 1},
    {2, 8, "D. Pipe Information (one)", 1},
    {2, 9, "-", 1},
    {2, 10, "E. Node Information (all)", 1},
    {2, 11, "F. Node Information (one)", 1},
    {3, 0, "Calculate   ", 1},
    {3, 1, "Inconsistency        ", 1},
    {3, 2, "Assumed Flows        ", 1},
    {3, 3, "Hardy Cross          ", 1},
    {3, 4, "-", 1},
    {3, 5, "Clear Data           ", 1},
    {3, 6, "Step Hardy Cross     ", 1},
    {3, 7, "-", 1},
    {3, 8, "Pipe Design Routine  ", 1},
    {3, 9, "Node Location Design", 1},
    {3, 10, "Node Flow Design", 6},
    {3, 11, "-", 1},
    {3, 12, "Swap Two Node Numbers", 2},
    {4, 0, "Output     ", 1},
    {4, 1, "Flow Data", 1},
    {4, 2, "Node Data", 1},
    {4, 3, "Balance of Flow", 1},
    {4, 4, "Assumptions", 1},
    {4, 5, "Graphic Loop", 1},
    {4, 6, "-", 1},
    {4, 7, "Hydraulic Network", 1},
    {5, 0, "Routines     ", 1},
    {5, 1, "Headloss Calculate", 1},
    {5, 2, "Flow Rate Calculate", 1},
    {6, 0, "Order     ", 3},
    {6, 1, "Print Order Form", 7},
    {6, 2, "Print About Form", 7},
};

constexpr int kEnabled = 1;

}  // namespace

std::span<const MenuEntry> ProgramMenuBar() {
    return kMenuBar;
}

void DefineMenuBar(MenuBar& menus) {
    for (const MenuEntry& entry : kMenuBar) {
        menus.SetMenuItem(entry.menu, entry.item, kEnabled, entry.text, entry.accessPos);
    }
    menus.SetMenuShortcut(1, 9, KeyCtrlX);
    menus.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
    menus.LayoutMenuBar();
}

namespace {

void PaintBackground(Console& console) {
    console.Color(15, 1);
    console.Cls();
    for (int col = 2; col <= 78; col += 4) {
        for (int row = 2; row <= 24; row += 2) {
            console.Locate(row, col);
            console.Print(std::string_view(reinterpret_cast<const char*>(&GlyphMiddleDot), 1));
        }
    }
}

}  // namespace

void RedrawMainScreen(App& app) {
    app.tk.HideMouse();
    DefineMenuBar(app.menus);
    PaintBackground(app.tk.console());
    app.menus.ShowMenuBar();
    app.tk.ShowMouse();
}

}  // namespace pna
