/*
 * Hands queued events to the program in order and keeps the screens it presents, pairing each
 * event read with the screen then on view.
 */
#include "support/scripted_terminal.hpp"

namespace pna {

ScriptedTerminal& ScriptedTerminal::Key(int key) {
    return Event(InputEvent::Press(key));
}

ScriptedTerminal& ScriptedTerminal::Keys(std::string_view text) {
    for (unsigned char ch : text)
        Key(ch);
    return *this;
}

ScriptedTerminal& ScriptedTerminal::Click(int row, int col) {
    Event(InputEvent::MouseDown(row, col));
    return Event(InputEvent::MouseUp(row, col));
}

ScriptedTerminal& ScriptedTerminal::Event(InputEvent event) {
    events_.push_back({event});
    return *this;
}

ScriptedTerminal& ScriptedTerminal::KeyAtWait(int key) {
    events_.push_back({InputEvent::Press(key), true});
    return *this;
}

void ScriptedTerminal::Present(const CellScreen& screen) {
    ++presents;
    lastPresented = screen;
}

InputEvent ScriptedTerminal::WaitEvent() {
    // Recorded before the empty check, so the screen on view when the script runs dry is kept too.
    screensAtWait.push_back(lastPresented);
    if (events_.empty()) throw ScriptExhausted();
    InputEvent event = events_.front().event;
    events_.pop_front();
    return event;
}

std::optional<InputEvent> ScriptedTerminal::PollEvent() {
    // An event from KeyAtWait looks like no input to a poll and holds back those behind it until
    // WaitEvent takes it.
    if (events_.empty() || events_.front().atWait) return std::nullopt;
    return WaitEvent();
}

}  // namespace pna
