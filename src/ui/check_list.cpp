/*
 * Shows entries as check boxes above a row of push buttons and handles window events until a push
 * button is activated. The button handles tell the two apart: 1 to count are the entries, and the
 * push buttons follow. The loop keeps the selection and the default button in local variables, and
 * ShowSelection redraws the marks before each wait.
 */
#include "ui/check_list.hpp"

#include "toolkit/text_colors.hpp"

namespace pna {

namespace {

constexpr int kTopRow = 4;
constexpr int kBoxRight = 40;
constexpr int kEntryCol = 4;
constexpr int kOff = 1;
constexpr int kOn = 2;
constexpr int kNormal = 1;
constexpr int kDefault = 2;

void OpenCheckList(Toolkit& tk, const CheckListWindow& window,
                   std::span<const std::string> entries) {
    const int count = static_cast<int>(entries.size());
    // With 3 entries the interior is rows 4 to 10 of the screen. Inside it the box takes rows 2 to
    // 6, the entries rows 3 to 5 and the push buttons row 7.
    tk.OpenWindow(window.handle, {kTopRow, window.col1, count + 7, window.col2}, kCheckListStyle);
    tk.WindowLocate(1, 1);
    tk.WindowPrint(PrintMode::Centred, window.title);
    tk.DrawWindowBox(2, 1, count + 3, kBoxRight);
    for (int i = 1; i <= count; ++i)
        tk.OpenButton(i, kOff, entries[i - 1], {i + 2, kEntryCol}, CheckBox);
    for (size_t b = 0; b < window.buttons.size(); ++b) {
        tk.OpenButton(count + 1 + static_cast<int>(b), b == 0 ? kDefault : kNormal,
                      window.buttons[b].label, {count + 4, window.buttons[b].col}, PushButton);
    }
}

// Sets every entry's state, so the one selected before is switched off; a selection of 0 leaves
// all off.
void ShowSelection(Toolkit& tk, int count, int selection) {
    for (int i = 1; i <= count; ++i)
        tk.SetButtonState(i, i == selection ? kOn : kOff);
}

}  // namespace

CheckListAnswer RunCheckList(App& app, const CheckListWindow& window,
                             std::span<const std::string> entries) {
    Toolkit& tk = app.tk;
    const int count = static_cast<int>(entries.size());
    const int buttons = static_cast<int>(window.buttons.size());
    OpenCheckList(tk, window, entries);
    int selection = count > 0 ? 1 : 0;
    int defaultButton = 1;
    int activated = 0;
    while (activated == 0) {
        ShowSelection(tk, count, selection);
        tk.RunWindow(selection, 0);
        switch (tk.LastWindowEvent(EventDetail::Latch)) {
            case EventButton: {
                const int handle = tk.LastWindowEvent(EventDetail::Button);
                if (handle >= 1 && handle <= count) selection = handle;
                // With 3 entries and 2 push buttons, handles 4 and 5 activate buttons 1 and 2.
                if (handle > count && handle <= count + buttons) activated = handle - count;
                break;
            }
            case EventEnter:
                activated = defaultButton;
                break;
            case EventTab: {
                tk.SetButtonState(count + defaultButton, kNormal);
                // Steps round the push buttons: of two, 1 goes to 2 and 2 back to 1. The window
                // must have at least one.
                defaultButton = defaultButton % buttons + 1;
                tk.SetButtonState(count + defaultButton, kDefault);
                break;
            }
            case EventEsc:
                activated = window.cancelButton;
                break;
            case EventUp:
                if (count > 0) selection = selection == 1 ? count : selection - 1;
                break;
            case EventDown:
                if (count > 0) selection = selection == count ? 1 : selection + 1;
                break;
            default:
                break;
        }
    }
    tk.CloseWindow(window.handle);
    return {activated, selection};
}

}  // namespace pna
