#pragma once
// The one-line question box behind AskText and AskFileName: a prompt, one edit
// field in a box, and "OK".

#include <string>
#include <string_view>

#include "app/app.hpp"

namespace pna {

struct QuestionBox {
    int handle;             // the window's handle
    std::string_view text;  // the field's text at the start
    std::string_view prompt;
    int visibleLength;
    int maxLength;
};

// The field's text as typed when accepted (Enter, "OK", Space on "OK"), "" on Esc.
std::string RunQuestionBox(App& app, const QuestionBox& box);

}  // namespace pna
