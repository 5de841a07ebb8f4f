#pragma once
// An App on a scripted terminal with a capture printer, working in a fresh
// temporary directory that is the current one for the test's length.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.hpp"
#include "support/capture_printer.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace pna {

class AppTest : public ::testing::Test {
  protected:
    AppTest() : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir.path());
        app.tk.InitWindows();
        app.installDirectory = (dir.path() / "installed").string();
    }
    ~AppTest() override { std::filesystem::current_path(saved_); }

    // The current directory as the file dialogs show it: absolute, with a "/".
    std::string DirText() const { return std::filesystem::current_path().string() + "/"; }

    // Runs an action until the script runs dry or the action ends.
    template <typename Action>
    void Drive(Action&& action) {
        try {
            action();
        } catch (const ScriptExhausted&) {
            ADD_FAILURE() << "the script ran out of events";
        }
    }

    int FirstWait(const std::string& text, size_t from = 0) const {
        return FirstWaitShowing(terminal, text, from);
    }

    TempDir dir;
    ScriptedTerminal terminal;
    TestApp app{terminal};
    CapturePrinter* printer = &app.capture;

  private:
    std::filesystem::path saved_;
};

}  // namespace pna
