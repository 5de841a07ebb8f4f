#pragma once
// The whole program on a scripted terminal, for tests that drive commands
// through the menu bar: what was on view at every wait and every screen sent
// to the terminal.

#include <initializer_list>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "shell/command_loop.hpp"
#include "ui/toolkit/keys.hpp"
#include "ui/toolkit/scripted_terminal.hpp"

namespace pna::testing {

inline bool ScreenShows(const CellScreen& screen, const std::string& text) {
    for (int row = 1; row <= CellScreen::Rows; ++row) {
        if (screen.RowText(row).find(text) != std::string::npos) return true;
    }
    return false;
}

// Keeps every screen the program sent, not only the last.
class RecordingTerminal : public ScriptedTerminal {
  public:
    void Present(const CellScreen& screen) override {
        ScriptedTerminal::Present(screen);
        presented.push_back(screen);
    }
    std::vector<CellScreen> presented;
};

// The index of the first screen of the list showing the text at or after
// `from`, or -1.
inline int FirstShowing(const std::vector<CellScreen>& screens, const std::string& text,
                        int from = 0) {
    for (size_t i = from; i < screens.size(); ++i) {
        if (ScreenShows(screens[i], text)) return static_cast<int>(i);
    }
    return -1;
}

struct ProgramSession {
    ProgramSession() { terminal.Key(KeyEnter); }  // the about box

    RecordingTerminal terminal;
    App app{terminal};

    // Starts the program and runs the scripted keys; Ctrl-X
    // is added at the end so that the run ends when the script does.
    void Run() {
        terminal.Key(KeyCtrlX);
        StartUp(app);
        CommandLoop(app);
    }
    ProgramSession& Keys(std::initializer_list<int> keys) {
        for (const int key : keys)
            terminal.Key(key);
        return *this;
    }
    int WaitShowing(const std::string& text, int from = 0) const {
        return FirstShowing(terminal.screensAtWait, text, from);
    }
    const CellScreen& AtWait(int index) const { return terminal.screensAtWait.at(index); }
};

}  // namespace pna::testing
