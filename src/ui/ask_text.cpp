/*
 * Asks for a short text in a question box, giving "" when no window handle is free.
 */
#include "ui/dialogs.hpp"
#include "ui/question_box.hpp"

namespace pna {

std::string AskText(App& app, std::string_view defaultText, std::string_view prompt) {
    const int handle = app.tk.FreeWindowHandle();
    if (handle == 0) return "";
    return RunQuestionBox(app, {handle, defaultText, prompt, 30, 35});
}

}  // namespace pna
