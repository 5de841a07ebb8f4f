// The modal list box: a scrolling list of entries with "OK" and "Cancel".

#include <algorithm>

#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

constexpr int kWindow = 1;
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kScrollBar = 3;
constexpr int kListArea = 4;

constexpr int kShownRows = 12;
constexpr int kShownChars = 15;
constexpr int kListRow = 3;  // window row of the first list row
constexpr int kListCol = 4;  // window column where a list row's bar starts
// One blank on each side of the text.
constexpr int kBarWidth = kShownChars + 2;
constexpr int kScrollCol = kListCol + kBarWidth + 1;

enum class Focus { List, Ok, Cancel };

// Runs the dialog for one call of ShowListBox. Entries count from 1, so 0 is free to mean
// cancelled or nothing to choose. Only a reference to the list is held, so the list must outlive
// the box.
class ListBox {
  public:
    ListBox(Toolkit& tk, const std::vector<std::string>& list, int count)
        : tk_(tk), list_(list), count_(count), selected_(count > 0 ? 1 : 0) {}

    int Run();

  private:
    // Negative, so it cannot be mistaken for an answer, which is 0 or an entry number.
    static constexpr int StillOpen = -1;

    // A click on a button of the box: OK or Cancel give the box's answer; the
    // list and its scroll bar move the selection and give StillOpen.
    int OnButton(int button);
    void Draw();
    void DrawRows();
    void Select(int entry);
    void SelectAtTrack(int position);
    void MoveFocus(int steps);

    Toolkit& tk_;
    const std::vector<std::string>& list_;
    int count_;
    int selected_;  // 0 only when the list is empty
    int top_ = 1;   // the entry on the first shown row
    Focus focus_ = Focus::List;
};

int ListBox::Run() {
    tk_.OpenWindow(kWindow, {4, 26, 20, 54});
    Draw();
    for (;;) {
        // While the list has the focus, OK is the button passed, matching Enter and Space, which
        // then accept the selection.
        tk_.RunWindow(focus_ == Focus::Cancel ? kCancel : kOk, 0);
        switch (tk_.LastWindowEvent(EventDetail::Latch)) {
            case EventButton: {
                const int answer = OnButton(tk_.LastWindowEvent(EventDetail::Button));
                if (answer != StillOpen) return answer;
                break;
            }
            case EventEnter:
            case EventSpace:
                return focus_ == Focus::Cancel ? 0 : selected_;
            case EventEsc:
                return 0;
            case EventTab:
                MoveFocus(1);
                break;
            case EventShiftTab:
                // Two steps forward among three stops is one step back.
                MoveFocus(2);
                break;
            case EventUp:
                // Select clamps, so the keys here may ask for entries beyond either end.
                Select(selected_ - 1);
                break;
            case EventDown:
                Select(selected_ + 1);
                break;
            case EventHome:
                Select(1);
                break;
            case EventEnd:
                Select(count_);
                break;
            case EventPgUp:
                Select(selected_ - kShownRows);
                break;
            case EventPgDn:
                Select(selected_ + kShownRows);
                break;
            default:
                break;
        }
    }
}

int ListBox::OnButton(int button) {
    switch (button) {
        case kOk:
            return selected_;
        case kCancel:
            return 0;
        case kListArea: {
            const int entry = top_ + tk_.LastWindowEvent(EventDetail::AreaRow) - 1;
            // A click on a blank row below the last entry is ignored; Select would otherwise clamp
            // it to the last entry. With top_ 5, area row 3 means entry 7.
            if (entry <= count_) Select(entry);
            return StillOpen;
        }
        case kScrollBar: {
            // -1 and -2 move by one entry up or down; other values are taken as a position on the
            // track.
            const int scroll = tk_.LastWindowEvent(EventDetail::Scroll);
            if (scroll == -1) {
                Select(selected_ - 1);
            } else if (scroll == -2) {
                Select(selected_ + 1);
            } else {
                SelectAtTrack(scroll);
            }
            return StillOpen;
        }
        default:
            return StillOpen;
    }
}

void ListBox::Draw() {
    tk_.DrawWindowBox(kListRow - 1, kListCol - 1, kListRow + kShownRows, kListCol + kBarWidth);
    tk_.OpenButton(kListArea, 1, "",
                   {kListRow, kListCol, kListRow + kShownRows - 1, kListCol + kBarWidth - 1},
                   MouseArea);
    tk_.OpenButton(kScrollBar, 1, "", {kListRow - 1, kScrollCol, kListRow + kShownRows, kScrollCol},
                   VerticalScrollBar);
    tk_.DrawWindowLine(16);
    tk_.OpenButton(kOk, 2, "OK", {17, 5}, PushButton);
    tk_.OpenButton(kCancel, 1, "Cancel", {17, 16}, PushButton);
    // Draws the rows and sets the thumb, so it comes after the scroll bar is opened. For an empty
    // list it does nothing.
    Select(selected_);
}

// Each row shows an entry's first characters on a bar; the selected entry's
// bar is in reversed colours.
void ListBox::DrawRows() {
    for (int row = 0; row < kShownRows; ++row) {
        const int entry = top_ + row;
        std::string bar(kBarWidth, ' ');
        // Replacing 15 blanks with a shorter entry shrinks the bar: 3 characters leave 5 of the
        // 17, and the resize below fills it up again.
        if (entry <= count_) bar.replace(1, kShownChars, list_[entry - 1].substr(0, kShownChars));
        bar.resize(kBarWidth, ' ');
        if (entry == selected_) {
            tk_.SetWindowTextColors(7, 0);
        } else {
            tk_.SetWindowTextColors(0, 7);
        }
        tk_.WindowLocate(kListRow + row, kListCol);
        tk_.WindowPrint(PrintMode::AtCursor, bar);
    }
    tk_.SetWindowTextColors(0, 7);
}

void ListBox::Select(int entry) {
    if (count_ == 0) return;
    selected_ = std::clamp(entry, 1, count_);
    // Scrolls no further than needed to show the selection: from top_ 1, selecting entry 20 gives
    // top_ 9, showing 9 to 20. top_ never falls below 1, as it starts there and selected_ is at
    // least 1 here.
    top_ = std::clamp(top_, selected_ - kShownRows + 1, selected_);
    DrawRows();
    const int track = kShownRows;
    // Spreads the entries over track positions 1 to 12, rounded to the nearest, so the first and
    // last entries reach the ends. Entry 15 of 30 gives 1 + (154 + 14) / 29 = 6. A single entry
    // would divide by zero and gets 1.
    const int thumb =
        count_ > 1 ? 1 + ((selected_ - 1) * (track - 1) + (count_ - 1) / 2) / (count_ - 1) : 1;
    tk_.SetButtonState(kScrollBar, thumb);
}

void ListBox::SelectAtTrack(int position) {
    const int track = kShownRows;
    // The reverse of the thumb formula in Select: position 6 with 30 entries gives 1 + (145 + 5) /
    // 11 = 14, whose thumb is again at 6.
    Select(1 + ((position - 1) * (count_ - 1) + (track - 1) / 2) / (track - 1));
}

// Relies on the order List, Ok, Cancel in Focus. OK stays marked while the list has the focus,
// because Enter accepts there too.
void ListBox::MoveFocus(int steps) {
    focus_ = static_cast<Focus>((static_cast<int>(focus_) + steps) % 3);
    tk_.SetButtonState(kOk, focus_ == Focus::Cancel ? 1 : 2);
    tk_.SetButtonState(kCancel, focus_ == Focus::Cancel ? 2 : 1);
}

}  // namespace

int Toolkit::ShowListBox(const std::vector<std::string>& list, int count) {
    // Clamping the count to the list's size keeps DrawRows from indexing past its end.
    ListBox box(*this, list, std::clamp(count, 0, static_cast<int>(list.size())));
    const int chosen = box.Run();
    CloseWindow(kWindow);
    return chosen;
}

}  // namespace pna
