#pragma once
// An App on a scripted terminal for the dialog tests, with helpers that read
// the screens the user saw back as text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.hpp"
#include "ui/toolkit/cp437.hpp"
#include "ui/toolkit/keys.hpp"
#include "ui/toolkit/scripted_terminal.hpp"

namespace pna {

class DialogTest : public ::testing::Test {
  protected:
    DialogTest() {
        app.tk.InitWindows();
        app.tk.console().Color(15, 1);
        app.tk.console().Cls();
        background = app.tk.screen();
    }
    ~DialogTest() override {
        std::error_code error;
        if (!directory.empty()) std::filesystem::remove_all(directory, error);
    }

    // The text of `length` cells from (row, col), code page 437 shown as UTF-8.
    static std::string Text(const CellScreen& s, int row, int col, int length) {
        std::string text;
        for (int c = col; c < col + length; ++c)
            text += Utf8(Cp437ToUnicode(s.At(row, c).ch));
        return text;
    }
    static std::string Repeat(std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    }
    static bool Shows(const CellScreen& s, const std::string& text) {
        for (int row = 1; row <= CellScreen::Rows; ++row) {
            if (s.RowText(row).find(text) != std::string::npos) return true;
        }
        return false;
    }
    // The index of the first wait at which the screen showed the text, or -1.
    int FirstWaitShowing(const std::string& text) const {
        for (size_t i = 0; i < term.screensAtWait.size(); ++i) {
            if (Shows(term.screensAtWait[i], text)) return static_cast<int>(i);
        }
        return -1;
    }
    const CellScreen& Wait(size_t index) const { return term.screensAtWait.at(index); }
    bool BackgroundRestored() {
        for (int r = 1; r <= CellScreen::Rows; ++r) {
            for (int c = 1; c <= CellScreen::Cols; ++c) {
                if (!(app.tk.screen().At(r, c) == background.At(r, c))) return false;
            }
        }
        return true;
    }

    // A fresh temporary directory of this test.
    const std::filesystem::path& Directory() {
        if (directory.empty()) {
            directory = std::filesystem::temp_directory_path() /
                        ("pna-dialogs-" + std::to_string(::getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(directory);
        }
        return directory;
    }
    std::string WriteFile(const std::string& name, const std::string& content) {
        const std::filesystem::path path = Directory() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    ScriptedTerminal term;
    App app{term};
    CellScreen background;
    std::filesystem::path directory;
};

}  // namespace pna
