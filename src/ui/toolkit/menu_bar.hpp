#pragma once
// The pull-down menu bar on row 1: menus, items, access letters, shortcut keys.

#include <string>
#include <string_view>

#include "ui/toolkit/cell_screen.hpp"
#include "ui/toolkit/menu_hook.hpp"
#include "ui/toolkit/terminal.hpp"

namespace pna {

class MenuBar {
  public:
    static constexpr int MaxMenus = 10;
    static constexpr int MaxItems = 20;
    static constexpr int MaxShortcuts = 25;

    // PollMenuKey's result when a pick is pending.
    static constexpr int MenuPick = -1;

    MenuBar(CellScreen& screen, Terminal& terminal);

    void InitMenus();
    void SetMenuItem(int menu, int item, int state, std::string_view text, int accessPos);
    void SetMenuShortcut(int menu, int item, int key);
    void SetMenuColors(int fore, int back, int accessFore, int disabledFore, int cursorFore,
                       int cursorBack, int cursorAccessFore);
    void LayoutMenuBar();
    void ShowMenuBar();
    // Reads one key (waiting for it when wait is set) and lets the bar act on
    // it; returns MenuPick when a pick is pending, else the key read (0: none).
    int PollMenuKey(bool wait);
    // Lets the bar act on an event read by someone else (a running window);
    // true when the bar took it.
    bool OfferEvent(const InputEvent& event) override;
    bool PickPending() const override;
    int MenuSelection(int op);
    void EnableMenuBar();
    void DisableMenuBar();
    bool Enabled() const;

  private:
    CellScreen& screen_;
    Terminal& terminal_;
    // The menu tables are added by the implementation.
};

}  // namespace pna
