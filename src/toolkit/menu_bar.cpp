/*
 * Stores the tables of a pull-down menu bar and decides which events the bar reacts to. Texts,
 * states, shortcuts and colours go in first; LayoutMenuBar then gives each present title a column,
 * and a menu without one is neither drawn nor opened, so layout must run before the bar is of use
 * and again after a text changes length. OfferEvent receives events from PollMenuKey or a running
 * window and ends in a pick, either at once through a shortcut or through the modal loop
 * RunOpenBar. The pick stays pending until MenuSelection reads its menu.
 */
#include "toolkit/menu_bar.hpp"

#include <algorithm>

#include "toolkit/keys.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

// Column 1 stays free because the highlight of an open title starts one column before its text.
constexpr int kFirstTitleCol = 2;
// Pull-downs end by this column; the two beyond it take the shadow.
constexpr int kLastBoxCol = 78;

char Lower(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

int LengthWithoutTrailingBlanks(const std::string& text) {
    // The result is npos for an empty or all-blank text, hence the separate 0; "File  " gives
    // index 3 and so length 4.
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

}  // namespace

MenuBar::MenuBar(CellScreen& screen, Terminal& terminal) : screen_(screen), terminal_(terminal) {}

void MenuBar::InitMenus() {
    menus_ = {};
    shortcuts_ = {};
    shortcutCount_ = 0;
    colors_ = MenuColors{};
    pickPending_ = false;
    pickMenu_ = pickItem_ = chosenItem_ = 0;
    enabled_ = true;
}

void MenuBar::SetMenuItem(int menu, int item, int state, std::string_view text, int accessPos) {
    // Bad indices are ignored silently, while a bad state beeps. Menu 0 is refused here, which
    // keeps slot 0 absent.
    if (menu < 1 || menu > MaxMenus || item < 0 || item > MaxItems) return;
    const int highestState = item == 0 ? 1 : 2;
    if (state < Absent || state > highestState) {
        terminal_.Beep();
        return;
    }
    Entry& entry = menus_[menu].entries[item];
    entry.text = std::string(text.substr(0, item == 0 ? MaxTitleLength : MaxItemLength));
    entry.state = state;
    // The limit is the text after cutting: a 20-character title with access position 18 is cut to
    // 15 characters and the position becomes 15.
    entry.accessPos = std::clamp(accessPos, 0, static_cast<int>(entry.text.size()));
}

void MenuBar::SetMenuShortcut(int menu, int item, int key) {
    if (menu < 1 || menu > MaxMenus || item < 1 || item > MaxItems || key <= 0) return;
    // An item that already has a shortcut keeps its slot and gets the new key; only a new item
    // uses up a slot, and it is dropped when the table is full.
    int slot = ShortcutSlot(menu, item);
    if (slot < 0) {
        if (shortcutCount_ == MaxShortcuts) return;
        slot = shortcutCount_++;
    }
    shortcuts_[slot] = Shortcut{key, menu, item};
}

void MenuBar::SetMenuColors(const MenuColors& colors) {
    colors_ = colors;
}

void MenuBar::LayoutMenuBar() {
    int col = kFirstTitleCol;
    for (Menu& menu : menus_) {  // slot 0 is never set: it stays absent
        menu.titleCol = 0;
        if (menu.entries[0].state == Absent) continue;
        menu.titleCol = col;
        menu.titleLength = LengthWithoutTrailingBlanks(menu.entries[0].text);
        // The two extra columns are the right edge of this highlight and the left edge of the
        // next: "File" at column 2 is highlighted over 1 to 6, and the next title starts at 8,
        // highlighted from 7.
        col += menu.titleLength + 2;
        LayoutPullDown(menu);
    }
    // The last highlight ends at col - 2, so the bar fits only if that highlight stops at least
    // one column short of the screen's right edge.
    if (col - 1 > CellScreen::Cols) {
        terminal_.Beep();
        screen_.Fill(1, 1, CellScreen::Rows, CellScreen::Cols, Cell{});
        terminal_.Present(screen_);
        throw ToolkitFatal("Menu bar longer than screen!  Cannot function!");
    }
}

void MenuBar::LayoutPullDown(Menu& menu) {
    int longest = 0;
    menu.itemCount = 0;
    for (int i = 1; i <= MaxItems; ++i) {
        if (menu.entries[i].state == Absent) continue;
        ++menu.itemCount;
        longest = std::max(longest, static_cast<int>(menu.entries[i].text.size()));
    }
    // One column for the check mark, the longest text, and two blanks after it; DrawItem relies on
    // this split.
    menu.boxWidth = longest + 3;
    // Under the highlighted title (one column before its text), moved left so
    // that the right frame stays by LastBoxCol.
    menu.boxLeft = std::max(1, std::min(menu.titleCol - 1, kLastBoxCol - menu.boxWidth - 1));
}

void MenuBar::ShowMenuBar() {
    screen_.Fill(BarRow, 1, BarRow, CellScreen::Cols,
                 Cell{' ', static_cast<uint8_t>(colors_.fore & 15),
                      static_cast<uint8_t>(colors_.back & 7), false});
    for (int m = 1; m <= MaxMenus; ++m) {
        if (!Placed(m)) continue;
        const bool enabled = menus_[m].entries[0].state >= 1;
        const int fore = enabled ? colors_.fore : colors_.disabledFore;
        DrawLabel(BarRow, menus_[m].titleCol, menus_[m].entries[0], menus_[m].titleLength,
                  {fore, colors_.back, enabled ? colors_.accessFore : fore});
    }
}

int MenuBar::PollMenuKey(bool wait) {
    terminal_.Present(screen_);
    const std::optional<InputEvent> event =
        wait ? std::optional<InputEvent>(terminal_.WaitEvent()) : terminal_.PollEvent();
    int key = 0;
    if (event && !OfferEvent(*event) && event->kind == InputEvent::Kind::Key) key = event->key;
    // The pick is tested last, so one made by the event just offered is reported by this same
    // call, and it takes precedence over a key.
    return PickPending() ? MenuPick : key;
}

bool MenuBar::OfferEvent(const InputEvent& event) {
    if (!enabled_) return false;
    int menu = 0;
    if (event.kind == InputEvent::Kind::Key) {
        // The search stops at shortcutCount_, and if two items share a key the one in the lower
        // slot wins.
        const auto shortcut = std::find_if(shortcuts_.begin(), shortcuts_.begin() + shortcutCount_,
                                           [&](const Shortcut& s) { return s.key == event.key; });
        if (shortcut != shortcuts_.begin() + shortcutCount_) {
            // The key of a disabled or absent item is left to the caller and is not tried as F10
            // or an Alt key.
            if (!Choosable(shortcut->menu, shortcut->item)) return false;
            Pick(shortcut->menu, shortcut->item);
            return true;
        }
        if (event.key == KeyF10) menu = NextMenu(0, 1);
        if (IsAltKey(event.key)) menu = MenuWithAccess(AltKeyLetter(event.key));
    } else {
        menu = MenuAt(event.row, event.col);
    }
    // Menu 0, meaning nothing matched, fails this test too. Once the bar has opened, the event
    // counts as taken even if the user leaves without picking.
    if (!CanOpen(menu)) return false;
    RunOpenBar(menu);
    return true;
}

bool MenuBar::PickPending() const {
    return pickPending_;
}

int MenuBar::MenuSelection(MenuSelect what) {
    switch (what) {
        case MenuSelect::Pending:
            return pickPending_ ? -1 : 0;
        case MenuSelect::Menu: {
            const int menu = pickPending_ ? pickMenu_ : 0;
            // The item is saved before the pick is cleared, so callers read Menu first and Item
            // second; reading Menu with nothing pending resets the item to 0.
            chosenItem_ = pickPending_ ? pickItem_ : 0;
            pickPending_ = false;
            return menu;
        }
        case MenuSelect::Item:
            return chosenItem_;
        default:
            return 0;
    }
}

void MenuBar::EnableMenuBar() {
    enabled_ = true;
}

void MenuBar::DisableMenuBar() {
    enabled_ = false;
}

bool MenuBar::Enabled() const {
    return enabled_;
}

bool MenuBar::Placed(int menu) const {
    // The state is tested as well as the column, because SetMenuItem can make a title absent after
    // layout has placed it.
    return menu >= 1 && menu <= MaxMenus && menus_[menu].titleCol > 0 &&
           menus_[menu].entries[0].state != Absent;
}

bool MenuBar::CanOpen(int menu) const {
    return Placed(menu) && menus_[menu].entries[0].state >= 1;
}

bool MenuBar::IsSeparator(int menu, int item) const {
    return menus_[menu].entries[item].text == "-";
}

bool MenuBar::Choosable(int menu, int item) const {
    // CanOpen comes first because it checks the menu's range before the tables are indexed.
    return CanOpen(menu) && item >= 1 && item <= MaxItems &&
           menus_[menu].entries[item].state >= 1 && !IsSeparator(menu, item);
}

char MenuBar::AccessLetter(int menu, int item) const {
    const Entry& entry = menus_[menu].entries[item];
    const int length = item == 0 ? menus_[menu].titleLength : static_cast<int>(entry.text.size());
    const int pos = std::min(entry.accessPos, length);
    // Position 0 means no access letter or an empty text and must be ruled out before pos - 1 is
    // used as an index.
    if (pos < 1 || entry.text[pos - 1] == ' ') return 0;
    return Lower(entry.text[pos - 1]);
}

int MenuBar::MenuWithAccess(char letter) const {
    for (int m = 1; m <= MaxMenus; ++m) {
        // Both sides are lowered, so case does not matter; when titles share a letter, the
        // lowest-numbered menu that can open wins.
        if (CanOpen(m) && AccessLetter(m, 0) == Lower(letter)) return m;
    }
    return 0;
}

int MenuBar::ItemWithAccess(int menu, char letter) const {
    for (int item = 1; item <= MaxItems; ++item) {
        if (Choosable(menu, item) && AccessLetter(menu, item) == Lower(letter)) return item;
    }
    return 0;
}

int MenuBar::MenuAt(int row, int col) const {
    if (row != BarRow) return 0;
    for (int m = 1; m <= MaxMenus; ++m) {
        // A title answers over its highlight: one column either side of its text.
        if (Placed(m) && col >= menus_[m].titleCol - 1 &&
            col <= menus_[m].titleCol + menus_[m].titleLength)
            return m;
    }
    return 0;
}

int MenuBar::ShortcutSlot(int menu, int item) const {
    for (int s = 0; s < shortcutCount_; ++s) {
        if (shortcuts_[s].menu == menu && shortcuts_[s].item == item) return s;
    }
    return -1;
}

void MenuBar::Pick(int menu, int item) {
    pickPending_ = true;
    pickMenu_ = menu;
    pickItem_ = item;
}

}  // namespace pna
