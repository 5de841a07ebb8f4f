// The event loop of the current window: one user action per call, offered to
// the menu bar first.

#include "toolkit/keys.hpp"
#include "toolkit/scroll_bar.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

// The event a key reports, EventNone for keys that do not end the run (the
// editing keys while a field is edited, and keys without a meaning here).
int KeyEventCode(int key, bool editing) {
    switch (key) {
        case KeyEnter:
            return EventEnter;
        case KeyTab:
            return EventTab;
        case KeyShiftTab:
            return EventShiftTab;
        case KeyEsc:
            return EventEsc;
        case KeyUp:
            return EventUp;
        case KeyDown:
            return EventDown;
        default:
            break;
    }
    // While a field is edited the remaining keys yield EventNone, which makes RunWindow pass them
    // to EditKey and keep running.
    if (editing) return EventNone;
    switch (key) {
        case KeyLeft:
            return EventLeft;
        case KeyRight:
            return EventRight;
        case KeySpace:
            return EventSpace;
        case KeyHome:
            return EventHome;
        case KeyEnd:
            return EventEnd;
        case KeyPgUp:
            return EventPgUp;
        case KeyPgDn:
            return EventPgDn;
        default:
            return EventNone;
    }
}

}  // namespace

// Runs the current window until one event ends it, leaving the result in event_. A field that is
// found takes the keyboard and hides the button's focus cursor.
void Toolkit::RunWindow(int button, int field) {
    // The loop below runs while the code is EventNone, so the previous result must go first;
    // without a window the caller then finds an empty event.
    event_ = {};
    const Window* window = Current();
    if (!window) return;
    const int handle = window->handle;
    EditField* editing = field != 0 ? FindField(handle, field) : nullptr;
    // Editing starts with the cursor just after the last character.
    int cursor = editing ? static_cast<int>(editing->text.size()) : 0;
    const Button* focus = FindButton(handle, button);
    Press press;

    while (event_.code == EventNone) {
        if (editing) {
            // The comparison relies on the order of the button kinds: those up to OptionButton
            // show a cursor when focused.
            ShowFieldCursor(*editing, cursor);
        } else if (focus && focus->kind <= OptionButton) {
            // Turns 1-based window cells into screen cells. With the interior at row 5, column 10
            // and a button at row 3, column 4, the cursor goes to row 7, column 14, one column
            // right of the button's left edge.
            screen_.cursor = {window->interior.row1 + focus->area.row1 - 1,
                              window->interior.col1 + focus->area.col1, true};
        } else {
            screen_.cursor.visible = false;
        }
        terminal_.Present(screen_);
        const InputEvent input = terminal_.WaitEvent();
        // A pick already pending waits for the command loop; until then the
        // window runs on its own, or it could never be answered.
        if (menuBar_ && !menuBar_->PickPending()) {
            // The answer is kept because a pick matters more than whether the event was taken, and
            // is tested first.
            const bool taken = menuBar_->OfferEvent(input);
            if (menuBar_->PickPending()) {
                // The run ends here, so a push button still held down must get its look back
                // first.
                ReleasePress(press);
                event_.code = EventMenu;
                break;
            }
            // The bar used the event without a pick; starting the loop again presents the screen
            // it restored.
            if (taken) continue;
        }
        switch (input.kind) {
            case InputEvent::Kind::Key:
                // A key cancels a held press, so the later mouse release does nothing.
                ReleasePress(press);
                event_.code = KeyEventCode(input.key, editing != nullptr);
                if (editing && event_.code == EventNone) EditKey(*editing, cursor, input.key);
                break;
            case InputEvent::Kind::MouseDown:
                MouseDown(input, press);
                break;
            case InputEvent::Kind::MouseUp:
                MouseUp(input, press);
                break;
        }
    }
    if (editing) {
        // Scrolling belongs to the editing just finished; the field is redrawn from the start of
        // its text.
        editing->scroll = 0;
        DrawField(*editing);
    }
    screen_.cursor.visible = false;
}

int Toolkit::LastWindowEvent(EventDetail detail) {
    switch (detail) {
        case EventDetail::Latch:
            // The other details read this copy, so Latch must come first; the copy survives a
            // later RunWindow, which clears event_.
            latched_ = event_;
            return latched_.code;
        case EventDetail::Button:
            return latched_.button;
        case EventDetail::Field:
            return latched_.field;
        case EventDetail::Window:
            return latched_.window;
        case EventDetail::AreaRow:
            return latched_.areaRow;
        case EventDetail::AreaCol:
            return latched_.areaCol;
        case EventDetail::Scroll:
            return latched_.scroll;
        default:
            return 0;
    }
}

// A press picks what the release must land on; another window answers at
// once, and only when the current one is not modal.
void Toolkit::MouseDown(const InputEvent& event, Press& press) {
    ReleasePress(press);
    const Window& current = windows_.back();
    int hit = static_cast<int>(windows_.size()) - 1;
    // Searches from the newest window down, so the topmost one under the mouse wins; growing by
    // one cell makes the frame part of the window.
    while (hit >= 0 && !windows_[hit].interior.Grown(1).Contains(event.row, event.col))
        --hit;
    if (hit < 0) return;
    if (windows_[hit].handle != current.handle) {
        if (!current.modal) {
            event_.code = EventOtherWindow;
            event_.window = windows_[hit].handle;
        }
        return;
    }
    // Window cells count from 1: screen row 7 in an interior starting at row 5 is row 3.
    const int row = event.row - current.interior.row1 + 1;
    const int col = event.col - current.interior.col1 + 1;
    // Fields are tried before buttons, so a field wins where the two overlap.
    if (const EditField* field = FieldAt(current.handle, row, col)) {
        press = {Press::Target::Field, field->handle, 0, row, col};
        return;
    }
    if (const Button* button = ButtonAt(current.handle, row, col)) {
        // The state is saved before the next line changes it; ReleasePress needs the old value.
        press = {Press::Target::Button, button->handle, button->state, row, col};
        if (button->kind == PushButton) SetButtonState(button->handle, 3);
    }
}

void Toolkit::MouseUp(const InputEvent& event, Press& press) {
    if (press.target == Press::Target::None) return;
    // ReleasePress clears press, so what was held is copied first. The push button gets its look
    // back wherever the release lands.
    const Press held = press;
    ReleasePress(press);
    const Window& current = windows_.back();
    const int row = event.row - current.interior.row1 + 1;
    const int col = event.col - current.interior.col1 + 1;
    if (held.target == Press::Target::Field) {
        const EditField* field = FieldAt(current.handle, row, col);
        if (field && field->handle == held.handle) {
            event_.code = EventEditField;
            event_.field = field->handle;
        }
        return;
    }
    const Button* button = ButtonAt(current.handle, row, col);
    // Letting go elsewhere, even on another button, cancels the click without an event.
    if (!button || button->handle != held.handle) return;
    event_.code = EventButton;
    event_.button = button->handle;
    if (button->kind == MouseArea || button->kind == MouseAreaAlt) {
        // Cells within the area count from 1 as well: row 6 in an area starting at row 4 reports
        // 3.
        event_.areaRow = row - button->area.row1 + 1;
        event_.areaCol = col - button->area.col1 + 1;
    } else if (button->kind == VerticalScrollBar || button->kind == HorizontalScrollBar) {
        event_.scroll = ScrollBarHit(*button, row, col);
    }
}

// A push button shown pressed gets its state back.
void Toolkit::ReleasePress(Press& press) {
    if (press.target == Press::Target::Button) {
        // Looked up again by handle, so a button that is no longer found is skipped.
        const Button* button = FindButton(windows_.back().handle, press.handle);
        if (button && button->kind == PushButton) SetButtonState(press.handle, press.savedState);
    }
    // Cleared in every case, which makes a second call harmless.
    press = {};
}

}  // namespace pna
