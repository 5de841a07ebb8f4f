#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/run_time_error.hpp"
#include "ui/file_dialogs.hpp"
#include "ui/question_box.hpp"

namespace pna {

namespace {

constexpr int kHandle = 2;
constexpr int kFieldLength = 35;

// The current directory with a "/", or "" when it no longer exists (removed
// while the program ran in it).
std::string CurrentDirectoryWithSlash() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    if (error || directory.empty()) return "";
    if (directory.back() != '/') directory += '/';
    return directory;
}

}  // namespace

void ShowDirectoryGone(App& app) {
    app.tk.ShowAlert({"The current directory no longer exists.|Type the full name instead.",
                      MessageFrameTo(12)});
}

std::string AskFileName(App& app) {
    const std::string directory = CurrentDirectoryWithSlash();
    if (directory.empty()) ShowDirectoryGone(app);
    // A directory longer than the field still leaves room to type the name.
    const int maxLength = std::max(kFieldLength, static_cast<int>(directory.size()) + kFieldLength);
    return RunQuestionBox(
        app, {kHandle, directory, "Enter a file name (no extension)", kFieldLength, maxLength});
}

std::string NameWithExtension(const std::string& typed, std::string_view extension) {
    if (!typed.empty() && typed.back() == '/') throw RunTimeError(BadFileName);
    return typed + std::string(extension);
}

}  // namespace pna
