#pragma once
// The text-mode window toolkit: stacked framed windows, buttons, edit fields,
// the event loop, the alert and list boxes, and the menu bar, all drawn into
// one cell screen that a Terminal presents.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/alert.hpp"
#include "toolkit/cell_screen.hpp"
#include "toolkit/console.hpp"
#include "toolkit/menu_hook.hpp"
#include "toolkit/terminal.hpp"
#include "toolkit/window_style.hpp"
#include "toolkit/window_tables.hpp"

namespace pna {

// Event codes reported by RunWindow.
enum WindowEvent : int {
    EventNone = 0,
    EventButton = 1,
    EventEditField = 2,
    EventOtherWindow = 3,
    EventEnter = 6,
    EventTab = 7,
    EventShiftTab = 8,
    EventEsc = 9,
    EventUp = 10,
    EventDown = 11,
    EventLeft = 12,
    EventRight = 13,
    EventSpace = 14,
    EventHome = 16,
    EventEnd = 17,
    EventPgUp = 18,
    EventPgDn = 19,
    EventMenu = 20,
};

// What LastWindowEvent reads: Latch latches the last event and gives its
// code; the others read the latched event's details.
enum class EventDetail : int {
    Latch = 0,
    Button = 1,
    Field = 2,
    Window = 3,
    AreaRow = 17,
    AreaCol = 18,
    Scroll = 19,
};

// An edit field's colours; both 0 take the frame's.
struct FieldColors {
    int fore = 0;
    int back = 0;
};
inline constexpr FieldColors kFrameColors{};

// How many characters an edit field shows and how many it holds.
struct FieldSize {
    int visible = 1;
    int max = 1;
};

// Button kinds of OpenButton.
enum ButtonKind : int {
    PushButton = 1,
    CheckBox = 2,
    OptionButton = 3,
    MouseArea = 4,
    MouseAreaAlt = 5,
    VerticalScrollBar = 6,
    HorizontalScrollBar = 7,
};

// The toolkit stops the program with one of its three messages.
class ToolkitFatal : public std::exception {
  public:
    explicit ToolkitFatal(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

class Toolkit {
  public:
    static constexpr int MaxWindows = 10;
    static constexpr int MaxButtons = 50;
    static constexpr int MaxEditFields = 26;

    explicit Toolkit(Terminal& terminal);

    // The terminal, the screen the toolkit draws into, and the direct output on it.
    Terminal& terminal() { return terminal_; }
    CellScreen& screen() { return screen_; }
    Console& console() { return console_; }
    // RunWindow offers every event to the menu bar first (event 20 on a pick).
    void AttachMenuBar(MenuHook& menuBar) { menuBar_ = &menuBar; }

    // Windows and drawing (current window, window-relative coordinates).

    // Forgets every window, button, edit field and event; insert mode on.
    void InitWindows();
    // Opens (or reopens) window 1..MaxWindows on top, saving what it covers;
    // corners of the interior in any order; a window that does not fit is not opened.
    void OpenWindow(int handle, const Rect& interior, const WindowStyle& style = kDialogStyle,
                    std::string_view title = {});
    void CloseWindow(int handle);  // 0 closes every window, top first
    // The lowest handle no open window uses, 0 when all are in use.
    int FreeWindowHandle() const;
    // Moves the current window's print cursor.
    void WindowLocate(int row, int col);
    void WindowPrint(PrintMode mode, std::string_view text);
    // The colours of the current window's later text.
    void SetWindowTextColors(int fore, int back);
    // A single-line box inside the current window, clipped to its interior.
    void DrawWindowBox(int row1, int col1, int row2, int col2);
    // A frame-coloured line across the current window at interior row `row`.
    void DrawWindowLine(int row);

    // Buttons and edit fields of the current window.

    // Opens (or replaces) a button of a ButtonKind; an unknown kind or state
    // throws ToolkitFatal. A labelled button reads only the area's first
    // corner and is as wide as its label.
    void OpenButton(int handle, int state, std::string_view label, const Rect& area, int kind);
    // Sets and redraws a button's state; a state its kind cannot take is ignored.
    void SetButtonState(int handle, int state);
    // A button's state, 0 when the current window has no such button.
    int ButtonState(int handle) const;
    // Opens (or replaces) an edit field at window cell (row, col).
    void OpenEditField(int handle, std::string_view text, int row, int col, FieldSize size,
                       FieldColors colors = kFrameColors);
    // An edit field's text, empty when the current window has no such field.
    std::string EditFieldText(int handle) const;
    void CloseEditField(int handle);  // 0 removes all of them

    // Runs the current window until an event, focus on the button or editing the field.
    void RunWindow(int button, int field);
    // Latches the last event and returns its code, or reads a detail of the
    // latched one (0 for any other value).
    int LastWindowEvent(EventDetail detail);

    // Ready-made dialogs.

    // A modal box of centred text lines and up to three buttons; returns the
    // number of the button chosen (Esc: the Cancel button, else 0), 0 when the
    // box does not fit.
    int ShowAlert(const Alert& alert);
    // Lets the user pick one of the first `count` entries; returns its number, 0 on cancel.
    int ShowListBox(const std::vector<std::string>& list, int count);

    // Mouse pointer; the program hides it around its own direct screen output.
    void HideMouse();
    void ShowMouse();
    bool MouseVisible() const { return mouseVisible_; }

  private:
    // What a mouse key pressed inside the running window is held on.
    struct Press {
        enum class Target { None, Button, Field } target = Target::None;
        int handle = 0;
        int savedState = 0;  // a push button's state before it showed pressed
        int row = 0;         // window cell pressed
        int col = 0;
    };

    // windows.cpp
    Window* Current();
    const Window* Current() const;
    int StackIndex(int handle) const;
    void SaveUnder(Window& window);
    void RestoreUnder(const Window& window);
    void CloseAt(int index);

    // window_drawing.cpp
    void DrawFrame(const Window& window);
    void DrawShadow(const Window& window);
    void PutInWindow(const Window& window, int row, int col, std::string_view text, int fore,
                     int back);
    void NextPrintRow(Window& window);

    // buttons.cpp
    Button* FindButton(int window, int handle);
    const Button* FindButton(int window, int handle) const;
    const Button* ButtonAt(int window, int row, int col) const;
    void DrawButton(const Button& button);
    void EraseButton(const Button& button);

    // edit_field.cpp
    EditField* FindField(int window, int handle);
    const EditField* FindField(int window, int handle) const;
    const EditField* FieldAt(int window, int row, int col) const;
    void DrawField(const EditField& field);
    void EditKey(EditField& field, int& cursor, int key);
    void ShowFieldCursor(EditField& field, int cursor);

    // run_window.cpp
    void MouseDown(const InputEvent& event, Press& press);
    void MouseUp(const InputEvent& event, Press& press);
    void ReleasePress(Press& press);

    Terminal& terminal_;
    CellScreen screen_;
    Console console_;
    MenuHook* menuBar_ = nullptr;
    bool mouseVisible_ = false;
    bool insertMode_ = true;       // the Insert key switches it for every field
    std::vector<Window> windows_;  // the stack, bottom first; the top one is current
    std::vector<Button> buttons_;
    std::vector<EditField> fields_;
    EventDetails event_;    // what RunWindow reported last
    EventDetails latched_;  // what LastWindowEvent(EventDetail::Latch) latched
};

}  // namespace pna
