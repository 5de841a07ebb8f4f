#pragma once
// The pull-down menu bar on row 1: menus, items, access letters, shortcut keys.

#include <array>
#include <string>
#include <string_view>

#include "toolkit/cell_screen.hpp"
#include "toolkit/menu_hook.hpp"
#include "toolkit/terminal.hpp"
#include "toolkit/text_colors.hpp"

namespace pna {

// The bar's colours: normal, access letter, disabled, and the cursor's.
struct MenuColors {
    int fore = Black;
    int back = White;
    int accessFore = BrightWhite;
    int disabledFore = DarkGrey;
    int cursorFore = White;
    int cursorBack = Black;
    int cursorAccessFore = BrightWhite;
};

// What MenuSelection reads.
enum class MenuSelect : int {
    Menu = 0,     // the picked menu (clears the pick, remembers its item)
    Item = 1,     // the item remembered by the last Menu read
    Pending = 2,  // -1 when a pick is pending, else 0
};

class MenuBar : public MenuHook {
  public:
    static constexpr int MaxMenus = 10;
    static constexpr int MaxItems = 20;
    static constexpr int MaxShortcuts = 25;
    static constexpr int MaxTitleLength = 15;
    static constexpr int MaxItemLength = 30;

    // PollMenuKey's result when a pick is pending.
    static constexpr int MenuPick = -1;

    MenuBar(CellScreen& screen, Terminal& terminal);

    // Empties every menu and shortcut, sets the default colours, enables the bar.
    void InitMenus();
    // Item 0 is the title (state -1 absent, 0 disabled, 1 enabled); items 1-20
    // also take state 2 (enabled with a check mark). Text "-" is a separator.
    void SetMenuItem(int menu, int item, int state, std::string_view text, int accessPos);
    // A key that picks the item wherever the bar is offered events.
    void SetMenuShortcut(int menu, int item, int key);
    void SetMenuColors(const MenuColors& colors);
    // Places the titles and pull-downs; throws ToolkitFatal when the bar is
    // wider than the screen.
    void LayoutMenuBar();
    // Draws the bar's titles on row 1.
    void ShowMenuBar();
    // Reads one key (waiting for it when wait is set) and lets the bar act on
    // it; returns MenuPick when a pick is pending, else the key read (0: none,
    // a mouse event, or a key the bar took).
    int PollMenuKey(bool wait);
    // Lets the bar act on an event read by someone else (a running window);
    // true when the bar took it.
    bool OfferEvent(const InputEvent& event) override;
    bool PickPending() const override;
    // 0 for any value MenuSelect does not name.
    int MenuSelection(MenuSelect what);
    // Whether the bar acts on keys and clicks at all.
    void EnableMenuBar();
    void DisableMenuBar();
    bool Enabled() const;

  private:
    static constexpr int Absent = -1;
    static constexpr int BarRow = 1;

    struct Entry {
        std::string text;
        int state = Absent;
        int accessPos = 0;  // 1-based; 0: no access letter
    };
    struct Menu {
        std::array<Entry, MaxItems + 1> entries;  // 0 is the title
        int titleCol = 0;                         // where the title text starts; 0: not placed
        int titleLength = 0;                      // without trailing blanks
        int boxLeft = 0;                          // column of the pull-down's left frame
        int boxWidth = 0;                         // interior columns of the pull-down
        int itemCount = 0;                        // present items, one row each
    };
    struct Shortcut {
        int key = 0;
        int menu = 0;
        int item = 0;
    };
    struct LabelColors {
        int fore = 0;
        int back = 0;
        int accessFore = 0;
    };
    // Where the open bar stands.
    struct Cursor {
        int menu = 0;
        int item = 0;  // 0: no item highlighted
        bool open = true;
    };

    // Tables.
    void LayoutPullDown(Menu& menu);
    bool Placed(int menu) const;
    bool CanOpen(int menu) const;
    bool Choosable(int menu, int item) const;
    bool IsSeparator(int menu, int item) const;
    char AccessLetter(int menu, int item) const;  // lower case; 0 when none
    int MenuWithAccess(char letter) const;
    int ItemWithAccess(int menu, char letter) const;
    int MenuAt(int row, int col) const;
    int ShortcutSlot(int menu, int item) const;
    void Pick(int menu, int item);

    // The open bar (menu_pulldown.cpp).
    void RunOpenBar(int menu);
    void OnOpenKey(Cursor& cursor, int key);
    void OnOpenMouse(Cursor& cursor, const InputEvent& event);
    void MoveToMenu(Cursor& cursor, int menu) const;
    int NextMenu(int from, int step) const;
    int NextItem(int menu, int from, int step) const;
    int ItemRow(int menu, int item) const;
    int ItemAt(int menu, int row, int col) const;
    bool InsidePullDown(int menu, int row, int col) const;
    void DrawOpenTitle(int menu);
    void DrawPullDown(int menu, int highlighted);
    void DrawItem(int menu, int item, bool highlighted);
    // The first `length` characters of an entry, its access letter in accessFore.
    void DrawLabel(int row, int col, const Entry& entry, int length, const LabelColors& colors);

    CellScreen& screen_;
    Terminal& terminal_;
    std::array<Menu, MaxMenus + 1> menus_{};  // slot 0 unused
    std::array<Shortcut, MaxShortcuts> shortcuts_{};
    int shortcutCount_ = 0;
    MenuColors colors_;
    bool enabled_ = true;
    bool pickPending_ = false;
    int pickMenu_ = 0;
    int pickItem_ = 0;
    int chosenItem_ = 0;
};

}  // namespace pna
