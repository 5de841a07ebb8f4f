#pragma once
// The whole program on a scripted terminal, for tests that drive commands
// through the menu bar: what was on view at every wait and every screen sent
// to the terminal.

#include <initializer_list>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "shell/command_loop.hpp"
#include "support/recording_terminal.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace pna::testing {

struct ProgramSession {
    ProgramSession() { terminal.Key(KeyEnter); }  // the about box

    RecordingTerminal terminal;
    TestApp app{terminal};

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
        return FirstWaitShowing(terminal, text, static_cast<size_t>(from));
    }
    const CellScreen& AtWait(int index) const { return terminal.screensAtWait.at(index); }
};

}  // namespace pna::testing
