#pragma once
// An App on a scripted terminal for the dialog tests, with helpers that read
// the screens the user saw back as text.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.hpp"
#include "support/screen_text.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace pna {

class DialogTest : public ::testing::Test {
  protected:
    DialogTest() {
        app.tk.InitWindows();
        app.tk.console().Color(15, 1);
        app.tk.console().Cls();
        background = app.tk.screen();
    }

    // The text of `length` cells of `s` from (row, col).
    static std::string Text(const CellScreen& s, int row, int col, int length) {
        return CellText(s, row, col, length);
    }
    // The index of the first wait at which the screen showed the text, or -1.
    int FirstWaitShowing(const std::string& text) const {
        return pna::FirstWaitShowing(term, text);
    }
    const CellScreen& Wait(size_t index) const { return term.screensAtWait.at(index); }
    // Whether the screen is back to what it was before the test opened anything.
    ::testing::AssertionResult BackgroundRestored() {
        return SameCells(app.tk.screen(), background);
    }

    // A fresh temporary directory of this test.
    const std::filesystem::path& Directory() const { return directory.path(); }
    // Writes a file of that name into the test's directory; returns its path.
    std::string WriteFile(const std::string& name, const std::string& content) {
        const std::string path = directory / name;
        WriteBytes(path, content);
        return path;
    }

    ScriptedTerminal term;
    TestApp app{term};
    CellScreen background;
    TempDir directory;
};

}  // namespace pna
