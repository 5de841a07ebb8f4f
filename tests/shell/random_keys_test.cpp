// Any key sequence at any point leaves the program running: a seeded random
// stream of keys and clicks over the whole program.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/app.hpp"
#include "shell/command_loop.hpp"
#include "support/capture_printer.hpp"
#include "support/scripted_terminal.hpp"
#include "support/test_app.hpp"
#include "toolkit/keys.hpp"

namespace pna {
namespace {

class RandomKeys : public ::testing::TestWithParam<int> {
  protected:
    // Commands may write files: keep them in a directory of the test's own.
    void SetUp() override {
        home_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("pna-random-keys-" + std::to_string(GetParam()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
};

void Script(ScriptedTerminal& terminal, std::mt19937& random, int count) {
    const int keys[] = {KeyEnter, KeyEsc,   KeyTab,    KeyShiftTab, KeyUp,        KeyDown,
                        KeyLeft,  KeyRight, KeyHome,   KeyEnd,      KeyPgUp,      KeyPgDn,
                        KeyF10,   KeySpace, KeyInsert, KeyDelete,   KeyBackspace, KeyCtrlEnd,
                        '1',      '-',      '.',       'a',         'x'};
    const char altLetters[] = "uicord";
    for (int i = 0; i < count; ++i) {
        const int kind = static_cast<int>(random() % 10);
        if (kind < 6) {
            terminal.Key(keys[random() % std::size(keys)]);
        } else if (kind < 8) {
            terminal.Key(AltKey(altLetters[random() % 6]));
        } else {
            terminal.Click(1 + static_cast<int>(random() % 25),
                           1 + static_cast<int>(random() % 80));
        }
    }
}

TEST_P(RandomKeys, LeaveTheProgramRunning) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    ScriptedTerminal terminal;
    Script(terminal, random, 400);
    // Exit is one of the keys' paths: the program then starts again on the
    // rest of the script, until the script runs dry inside it. Anything else
    // that escapes the program fails the test.
    bool ranDry = false;
    while (!ranDry) {
        TestApp app(terminal);
        try {
            StartUp(app);
            CommandLoop(app);
        } catch (const ScriptExhausted&) {
            ranDry = true;
        }
    }
    EXPECT_TRUE(terminal.Empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Range(1, 21));

}  // namespace
}  // namespace pna
