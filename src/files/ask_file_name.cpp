/*
 * Asks for a file name in a one-field window and adds an extension to what was typed. AskFileName
 * draws the box, then handles window events until the user accepts or escapes, with one flag
 * tracking whether the keyboard is on the button or in the field. An empty result means there is
 * no name, so callers test for it before calling NameWithExtension.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/file_dialogs.hpp"
#include "model/run_time_error.hpp"

namespace pna {

namespace {

constexpr int kHandle = 2;
constexpr int kBlack = 0;
constexpr int kWhite = 7;
constexpr int kHighlight = 15;
constexpr int kField = 1;
constexpr int kOk = 1;
constexpr int kDefault = 2;
constexpr int kFieldLength = 35;

std::string CurrentDirectoryWithSlash() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    // The root directory already ends in a slash and gets no second one: "/home/a" becomes
    // "/home/a/", while "/" stays as it is.
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory;
}

void OpenFileNameBox(Toolkit& tk, const std::string& directory) {
    tk.OpenWindow(kHandle, 8, 20, 15, 60, kBlack, kWhite, kBlack, kWhite, kHighlight, false, false,
                  false, true, 1, "");
    tk.WindowLocate(2, 4);
    tk.WindowPrint(4, "Enter a file name (no extension)");
    tk.DrawWindowBox(3, 4, 5, 38);
    // A directory longer than the field still leaves room to type the name.
    const int maxLength = std::max(kFieldLength, static_cast<int>(directory.size()) + kFieldLength);
    tk.OpenEditField(kField, directory, 4, 5, 0, 0, kFieldLength, maxLength);
    tk.DrawWindowLine(7);
    tk.OpenButton(kOk, kDefault, "OK", 8, 17, 0, 0, PushButton);
}

}  // namespace

std::string AskFileName(App& app) {
    Toolkit& tk = app.tk;
    OpenFileNameBox(tk, CurrentDirectoryWithSlash());
    bool onOk = false;  // the keyboard starts in the field
    for (;;) {
        // One argument is zero each time round: button 1 and field 0 on OK, button 0 and field 1
        // in the field.
        tk.RunWindow(onOk ? kOk : 0, onOk ? 0 : kField);
        const int event = tk.LastWindowEvent(0);
        // Space counts as pressing OK only while the keyboard is on the button.
        const bool accepted =
            event == EventButton || event == EventEnter || (event == EventSpace && onOk);
        if (accepted) break;
        if (event == EventEsc) {
            tk.CloseWindow(kHandle);
            return "";
        }
        if (event == EventEditField) onOk = false;
        if (event == EventTab || event == EventShiftTab) onOk = !onOk;
    }
    std::string text = tk.EditFieldText(kField);
    tk.CloseWindow(kHandle);
    return text;
}

std::string NameWithExtension(const std::string& typed, std::string_view extension) {
    // A trailing slash means a directory without a name, as when the prefilled field is accepted
    // untouched; "/home/a/" would otherwise become "/home/a/.pna".
    if (!typed.empty() && typed.back() == '/') throw RunTimeError(BadFileName);
    return typed + std::string(extension);
}

}  // namespace pna
