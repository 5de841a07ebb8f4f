#pragma once
// A terminal for tests: events come from a queue; when it runs dry, the waiting
// call throws ScriptExhausted, which ends the test's drive of the program.

#include <deque>
#include <exception>
#include <string_view>
#include <vector>

#include "toolkit/terminal.hpp"

namespace pna {

class ScriptExhausted : public std::exception {
  public:
    const char* what() const noexcept override { return "scripted terminal ran out of events"; }
};

class ScriptedTerminal : public Terminal {
  public:
    // Queues events for the program to read, in order.
    ScriptedTerminal& Key(int key);
    ScriptedTerminal& Keys(std::string_view text);  // each character as a key press
    ScriptedTerminal& Click(int row, int col);      // press and release at one cell
    ScriptedTerminal& Event(InputEvent event);

    // Keeps the screen as lastPresented and counts it.
    void Present(const CellScreen& screen) override;
    // Records the screen on view in screensAtWait, then takes the next queued
    // event; throws ScriptExhausted when there is none.
    InputEvent WaitEvent() override;
    std::optional<InputEvent> PollEvent() override;
    void Beep() override { ++beeps; }
    void ShowStatusLine(std::string_view text) override { statusLine = text; }

    // True when every queued event has been read.
    bool Empty() const { return events_.empty(); }

    int beeps = 0;
    int presents = 0;
    std::string statusLine;
    CellScreen lastPresented;
    // The screen the user saw each time the program waited for an event, in
    // order: what was on view when each scripted event was read.
    std::vector<CellScreen> screensAtWait;

  private:
    std::deque<InputEvent> events_;
};

}  // namespace pna
