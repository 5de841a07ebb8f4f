/*
 * Opens a window with one edit field and an OK button, then handles window events until the
 * question is accepted or given up. A single flag says where the keyboard is, and each pass turns
 * it into the button or the field given to the window. The accepting path reads the field while
 * the window is still open and closes it afterwards.
 */
#include "ui/question_box.hpp"

#include <algorithm>

#include "toolkit/text_colors.hpp"

namespace pna {

namespace {

constexpr int kField = 1;
constexpr int kOk = 1;
constexpr int kDefault = 2;
// The box around the field, in window columns; the field fills its inside at most.
constexpr int kBoxLeft = 4;
constexpr int kBoxRight = 38;
// 38 - 4 - 1 = 33: columns 5 to 37 lie between the two sides.
constexpr int kFieldRoom = kBoxRight - kBoxLeft - 1;

void OpenQuestionBox(Toolkit& tk, const QuestionBox& box) {
    tk.OpenWindow(box.handle, {8, 20, 15, 60});
    tk.WindowLocate(2, 4);
    tk.WindowPrint(PrintMode::Centred, box.prompt);
    tk.DrawWindowBox(3, kBoxLeft, 5, kBoxRight);
    tk.OpenEditField(kField, box.text, 4, kBoxLeft + 1,
                     {std::min(box.visibleLength, kFieldRoom), box.maxLength});
    tk.DrawWindowLine(7);
    tk.OpenButton(kOk, kDefault, "OK", {8, 17}, PushButton);
}

}  // namespace

std::string RunQuestionBox(App& app, const QuestionBox& box) {
    Toolkit& tk = app.tk;
    OpenQuestionBox(tk, box);
    bool onOk = false;  // the keyboard starts in the field
    for (;;) {
        tk.RunWindow(onOk ? kOk : 0, onOk ? 0 : kField);
        const int event = tk.LastWindowEvent(EventDetail::Latch);
        // Space accepts only on OK, while Enter accepts from the field too.
        const bool accepted =
            event == EventEnter || (event == EventSpace && onOk) ||
            (event == EventButton && tk.LastWindowEvent(EventDetail::Button) == kOk);
        if (accepted) break;
        if (event == EventEsc) {
            tk.CloseWindow(box.handle);
            return "";
        }
        if (event == EventEditField) onOk = false;
        if (event == EventTab || event == EventShiftTab) onOk = !onOk;
    }
    std::string text = tk.EditFieldText(kField);
    tk.CloseWindow(box.handle);
    return text;
}

}  // namespace pna
