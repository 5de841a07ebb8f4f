// The open menu bar: a highlighted title with its pull-down below, modal
// until the user picks an item or leaves.

#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"
#include "toolkit/menu_bar.hpp"
#include "toolkit/rect.hpp"

namespace pna {

namespace {

constexpr int kBoxTop = 2;  // the pull-down's top frame, under the bar

// Puts the screen back as it was when the bar opened, however the bar ends.
class SavedScreen {
  public:
    // Copies the whole screen object, so one assignment brings everything back.
    explicit SavedScreen(CellScreen& screen) : screen_(screen), saved_(screen) {}
    ~SavedScreen() { Restore(); }
    // A second copy would write the saved screen back again at a time of its own, over whatever
    // had been drawn since.
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

    void Restore() const { screen_ = saved_; }

  private:
    CellScreen& screen_;
    const CellScreen saved_;
};

// The next position after from (1..count, wrapping) that ok accepts; from 0
// starts at either end. 0 when ok accepts none.
template <class Accept>
int NextInCycle(int from, int step, int count, Accept ok) {
    // Starting from 0 backwards is treated as standing just past the end, so the first step lands
    // on count.
    int at = (from == 0 && step < 0) ? count + 1 : from;
    for (int n = 0; n < count; ++n) {
        // Shifts to 0-based, steps and wraps, then shifts back: with count 10, going forward from
        // 10 gives 20 % 10 + 1 = 1, and going back from 1 gives 9 % 10 + 1 = 10. Adding count
        // keeps the left side of % from going negative.
        at = (at - 1 + step + count) % count + 1;
        // The last of the count tries is from itself, so a sole accepted position is returned
        // again rather than 0.
        if (ok(at)) return at;
    }
    return 0;
}

Cell Colored(unsigned char ch, int fore, int back) {
    return Cell{ch, static_cast<uint8_t>(fore & 15), static_cast<uint8_t>(back & 7), false};
}

void DrawFrame(CellScreen& screen, const Rect& box, int fore, int back) {
    // The names bind in the order Rect declares its members, so reordering those would silently
    // swap edges here.
    const auto [top, left, bottom, right] = box;
    screen.Fill(top, left + 1, top, right - 1, Colored(GlyphHorizontal, fore, back));
    screen.Fill(bottom, left + 1, bottom, right - 1, Colored(GlyphHorizontal, fore, back));
    screen.Fill(top + 1, left, bottom - 1, left, Colored(GlyphVertical, fore, back));
    screen.Fill(top + 1, right, bottom - 1, right, Colored(GlyphVertical, fore, back));
    screen.Put(top, left, Colored(GlyphTopLeft, fore, back));
    screen.Put(top, right, Colored(GlyphTopRight, fore, back));
    screen.Put(bottom, left, Colored(GlyphBottomLeft, fore, back));
    screen.Put(bottom, right, Colored(GlyphBottomRight, fore, back));
}

// Darkens the cells right of and below a box, keeping their characters.
void DrawShadow(CellScreen& screen, int top, int left, int bottom, int right) {
    const auto shade = [&](int row, int col) {
        Cell cell = screen.At(row, col);
        cell.fore = 8;
        cell.back = 0;
        cell.blink = false;
        screen.Put(row, col, cell);
    };
    // The shadow is the box moved one row down and two columns right: for rows 2 to 5 and columns
    // 1 to 12 it darkens columns 13 and 14 on rows 3 to 6, then columns 3 to 12 on row 6.
    for (int row = top + 1; row <= bottom + 1; ++row) {
        shade(row, right + 1);
        shade(row, right + 2);
    }
    for (int col = left + 2; col <= right; ++col)
        shade(bottom + 1, col);
}

}  // namespace

// Runs until a key or click closes the bar. The result is not returned: a choice goes through
// Pick, and callers look at PickPending afterwards.
void MenuBar::RunOpenBar(int menu) {
    // The destructor puts back only screen_; the terminal shows it at the caller's next Present.
    const SavedScreen saved(screen_);
    // The item is 0 when the menu has nothing choosable; the bar still opens, with no row
    // highlighted.
    Cursor cursor{menu, NextItem(menu, 0, 1)};
    while (cursor.open) {
        // Each pass draws on the original screen, otherwise the previous menu's box and shadow
        // would remain after a move to another menu.
        saved.Restore();
        // Has to follow Restore, which brings the saved cursor back as well.
        screen_.cursor.visible = false;
        ShowMenuBar();
        DrawOpenTitle(cursor.menu);
        DrawPullDown(cursor.menu, cursor.item);
        terminal_.Present(screen_);
        const InputEvent event = terminal_.WaitEvent();
        if (event.kind == InputEvent::Kind::Key)
            OnOpenKey(cursor, event.key);
        else
            OnOpenMouse(cursor, event);
    }
}

void MenuBar::OnOpenKey(Cursor& cursor, int key) {
    switch (key) {
        case KeyLeft:
        case KeyRight:
            // NextMenu skips menus that cannot open and may come back to the current one, in which
            // case MoveToMenu leaves the highlight alone.
            MoveToMenu(cursor, NextMenu(cursor.menu, key == KeyRight ? 1 : -1));
            return;
        case KeyUp:
        case KeyDown:
            // Separators and disabled items are skipped, and the highlight wraps at both ends.
            if (const int item = NextItem(cursor.menu, cursor.item, key == KeyDown ? 1 : -1))
                cursor.item = item;
            return;
        case KeyEnter:
            if (cursor.item == 0) return;
            Pick(cursor.menu, cursor.item);
            cursor.open = false;
            return;
        case KeyEsc:
        case KeyF10:
            cursor.open = false;
            return;
        default:
            break;
    }
    if (IsAltKey(key)) {
        // A letter that fits no menu gives 0, which MoveToMenu ignores.
        MoveToMenu(cursor, MenuWithAccess(AltKeyLetter(key)));
    } else if (IsCharacterKey(key)) {
        if (const int item = ItemWithAccess(cursor.menu, static_cast<char>(key))) {
            Pick(cursor.menu, item);
            cursor.open = false;
        }
    }
}

void MenuBar::OnOpenMouse(Cursor& cursor, const InputEvent& event) {
    const bool press = event.kind == InputEvent::Kind::MouseDown;
    // Titles answer to press and release alike. When a press on a title opened the bar, its
    // release arrives here, finds the same menu and changes nothing, so the bar stays open.
    if (const int menu = MenuAt(event.row, event.col); CanOpen(menu)) {
        MoveToMenu(cursor, menu);
    } else if (const int item = ItemAt(cursor.menu, event.row, event.col)) {
        // The press highlights, the release picks.
        cursor.item = item;
        // The release does not ask where the press was, so the user can press on a title or one
        // item and let go on another item to pick that one.
        if (press) return;
        Pick(cursor.menu, item);
        cursor.open = false;
    } else if (press && !InsidePullDown(cursor.menu, event.row, event.col)) {
        // Only a press outside closes the bar; a release there, or a press on the frame, a
        // separator or a disabled item, leaves it open.
        cursor.open = false;
    }
}

void MenuBar::MoveToMenu(Cursor& cursor, int menu) const {
    if (menu == 0 || menu == cursor.menu) return;
    cursor.menu = menu;
    cursor.item = NextItem(menu, 0, 1);
}

int MenuBar::NextMenu(int from, int step) const {
    return NextInCycle(from, step, MaxMenus, [&](int menu) { return CanOpen(menu); });
}

int MenuBar::NextItem(int menu, int from, int step) const {
    return NextInCycle(from, step, MaxItems, [&](int item) { return Choosable(menu, item); });
}

// Absent items take no row: with items 1 and 3 present and 2 absent, they stand on rows 3 and 4.
// An absent item yields the row of the present one before it, so callers check the state first.
int MenuBar::ItemRow(int menu, int item) const {
    int row = kBoxTop;
    for (int i = 1; i <= item; ++i) {
        if (menus_[menu].entries[i].state != Absent) ++row;
    }
    return row;
}

int MenuBar::ItemAt(int menu, int row, int col) const {
    const Menu& m = menus_[menu];
    // Leaves out both frame columns; the interior runs from boxLeft + 1 to boxLeft + boxWidth.
    if (col <= m.boxLeft || col > m.boxLeft + m.boxWidth) return 0;
    for (int item = 1; item <= MaxItems; ++item) {
        if (m.entries[item].state != Absent && ItemRow(menu, item) == row)
            return Choosable(menu, item) ? item : 0;
    }
    return 0;
}

bool MenuBar::InsidePullDown(int menu, int row, int col) const {
    const Menu& m = menus_[menu];
    // The frame counts as inside but the shadow does not: three items span rows 2 to 6.
    return m.itemCount > 0 && row >= kBoxTop && row <= kBoxTop + m.itemCount + 1 &&
           col >= m.boxLeft && col <= m.boxLeft + m.boxWidth + 1;
}

void MenuBar::DrawOpenTitle(int menu) {
    const Menu& m = menus_[menu];
    screen_.Fill(BarRow, m.titleCol - 1, BarRow, m.titleCol + m.titleLength,
                 Colored(' ', colors_.cursorFore, colors_.cursorBack));
    DrawLabel(BarRow, m.titleCol, m.entries[0], m.titleLength,
              {colors_.cursorFore, colors_.cursorBack, colors_.cursorAccessFore});
}

void MenuBar::DrawPullDown(int menu, int highlighted) {
    const Menu& m = menus_[menu];
    // A menu without items shows just its highlighted title.
    if (m.itemCount == 0) return;
    const int bottom = kBoxTop + m.itemCount + 1;
    const int right = m.boxLeft + m.boxWidth + 1;
    DrawFrame(screen_, {kBoxTop, m.boxLeft, bottom, right}, colors_.fore, colors_.back);
    for (int item = 1; item <= MaxItems; ++item) {
        if (m.entries[item].state != Absent) DrawItem(menu, item, item == highlighted);
    }
    DrawShadow(screen_, kBoxTop, m.boxLeft, bottom, right);
}

void MenuBar::DrawItem(int menu, int item, bool highlighted) {
    const Menu& m = menus_[menu];
    const Entry& entry = m.entries[item];
    const int row = ItemRow(menu, item);
    const int left = m.boxLeft;
    const int right = m.boxLeft + m.boxWidth + 1;
    // The tees replace frame cells at both ends of the row, so items must be drawn after the
    // frame.
    if (IsSeparator(menu, item)) {
        screen_.Fill(row, left + 1, row, right - 1,
                     Colored(GlyphHorizontal, colors_.fore, colors_.back));
        screen_.Put(row, left, Colored(GlyphTeeRight, colors_.fore, colors_.back));
        screen_.Put(row, right, Colored(GlyphTeeLeft, colors_.fore, colors_.back));
        return;
    }
    int fore = colors_.fore, back = colors_.back, accessFore = colors_.accessFore;
    if (highlighted) {
        fore = colors_.cursorFore;
        back = colors_.cursorBack;
        accessFore = colors_.cursorAccessFore;
    } else if (entry.state == 0) {
        // The access letter takes the disabled colour too, since it cannot be used to pick this
        // item.
        fore = accessFore = colors_.disabledFore;
    }
    screen_.Fill(row, left + 1, row, right - 1, Colored(' ', fore, back));
    if (entry.state == 2) screen_.Put(row, left + 1, Colored(GlyphCheck, fore, back));
    DrawLabel(row, left + 2, entry, static_cast<int>(entry.text.size()), {fore, back, accessFore});
}

void MenuBar::DrawLabel(int row, int col, const Entry& entry, int length,
                        const LabelColors& colors) {
    const auto [fore, back, accessFore] = colors;
    screen_.PutText(row, col, std::string_view(entry.text).substr(0, length), fore, back);
    // The letter is drawn over the text already put there: position 1 falls on col itself. A
    // position beyond length, such as one in a title's trailing blanks, is not marked.
    if (entry.accessPos >= 1 && entry.accessPos <= length) {
        screen_.Put(
            row, col + entry.accessPos - 1,
            Colored(static_cast<unsigned char>(entry.text[entry.accessPos - 1]), accessFore, back));
    }
}

}  // namespace pna
