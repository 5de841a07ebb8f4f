// Random bytes as the help file of the forms: the topic list and the chosen
// topic's alert either show or end in a run-time error for the error report;
// nothing else escapes, and every cell on the screen is a valid one. The first
// byte picks the topic.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.hpp"
#include "model/run_time_error.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"
#include "ui/dialogs.hpp"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// One file for the whole run, rewritten for every input.
const std::string& HelpFile() {
    static const std::string path = "/tmp/pna-help-fuzz-" + std::to_string(getpid()) + ".hlp";
    return path;
}

void WriteFile(const uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(HelpFile().c_str(), "wb");
    Require(file != nullptr);
    Require(std::fwrite(data, 1, size, file) == size);
    Require(std::fclose(file) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const int downs = size > 0 ? data[0] % 12 : 0;
    WriteFile(data + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
    pna::ScriptedTerminal terminal;
    for (int i = 0; i < downs; ++i)
        terminal.Key(pna::KeyDown);
    terminal.Key(pna::KeyEnter).Key(pna::KeyEnter).Key(pna::KeyEnter);
    pna::TestApp app(terminal);
    app.tk.InitWindows();
    try {
        pna::ShowHelpFile(app, HelpFile());
    } catch (const pna::RunTimeError&) {
        // The error report's case: a file the reader cannot take.
    } catch (const pna::ScriptExhausted&) {
        // The dialog asked for more keys than the script has.
    }
    for (const pna::CellScreen& screen : terminal.screensAtWait) {
        for (int row = 1; row <= pna::CellScreen::Rows; ++row) {
            for (int col = 1; col <= pna::CellScreen::Cols; ++col)
                Require(screen.At(row, col).fore <= 15 && screen.At(row, col).back <= 7);
        }
    }
    return 0;
}
