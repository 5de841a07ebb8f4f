// The alert box: a message with one to three push buttons.

#include <cctype>

#include "toolkit/toolkit.hpp"

namespace pna {

namespace {

std::string InCapitals(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char matters, since toupper is undefined for a negative char.
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return upper;
}

// The labels that become buttons: none at all gives a single "OK", and a
// missing second label drops the third.
std::vector<std::string> ButtonLabels(const std::array<std::string_view, 3>& given) {
    const auto [label1, label2, label3] = given;
    if (label1.empty()) return {"OK"};
    if (label2.empty()) return {std::string(label1)};
    if (label3.empty()) return {std::string(label1), std::string(label2)};
    return {std::string(label1), std::string(label2), std::string(label3)};
}

// The highest button whose label reads "CANCEL", else 0.
int CancelButton(const std::vector<std::string>& labels) {
    // The whole label must match, in either case; 0 still ends the alert's loop, as Esc's answer
    // when no label matches.
    for (int i = static_cast<int>(labels.size()); i >= 1; --i) {
        if (InCapitals(labels[i - 1]) == "CANCEL") return i;
    }
    return 0;
}

}  // namespace

// Gives the chosen button's number from 1, or 0 both when the box cannot be shown and when Esc
// finds no cancel button. Every early return comes before OpenWindow, so none leaves a window to
// close.
int Toolkit::ShowAlert(const Alert& alert) {
    const auto [row1, col1, row2, col2] = alert.frame;
    const Rect box = Rect::Normalised(row1, col1, row2, col2);
    if (box.row1 < 3 || box.row2 > 24 || box.col1 < 2 || box.col2 > 79) return 0;
    const std::vector<std::string> labels = ButtonLabels(alert.buttons);
    const int handle = FreeWindowHandle();
    if (handle == 0) return 0;

    const int count = static_cast<int>(labels.size());
    int labelChars = 0;
    for (const std::string& label : labels)
        labelChars += static_cast<int>(label.size());
    // Measured from the corners as given: reversed ones do not fit.
    const int width = col2 - col1 + 1;
    const int height = row2 - row1 + 1;
    // This minimum keeps the spacing below at 3 or more: OK and Cancel need 3 + 8 + 14 = 25
    // columns, which gives (25 - 8 - 8) / 3 = 3.
    if (width < 3 + labelChars + 7 * count || height < 3) return 0;

    OpenWindow(handle, box);
    DrawWindowLine(height - 1);

    // The added bar ends the last line too, so the loop needs no case for the remainder: "a|b"
    // becomes "a|b|" and prints two lines.
    const std::string lines = alert.text + "|";
    for (size_t start = 0, bar; (bar = lines.find('|', start)) != std::string::npos;
         start = bar + 1)
        WindowPrint(PrintMode::Centred, std::string_view(lines).substr(start, bar - start));

    // Each button takes its label and 4 columns, with equal gaps around them. In 61 columns OK and
    // Cancel get (61 - 8 - 8) / 3 = 15, so they start at columns 16 and 37.
    const int spacing = (width - labelChars - 4 * count) / (count + 1);
    int col = spacing + 1;
    for (int i = 0; i < count; ++i) {
        OpenButton(i + 1, i == 0 ? 2 : 1, labels[i], {height, col}, PushButton);
        col += spacing + static_cast<int>(labels[i].size()) + 4;
    }

    int chosen = 1;  // the default button
    // Negative means undecided, because 0 is itself an answer.
    int result = -1;
    while (result < 0) {
        RunWindow(chosen, 0);
        const int previous = chosen;
        switch (LastWindowEvent(EventDetail::Latch)) {
            case EventButton:
                if (const int button = LastWindowEvent(EventDetail::Button);
                    button >= 1 && button <= count)
                    result = button;
                break;
            case EventEnter:
            case EventSpace:
                result = chosen;
                break;
            case EventTab:
                chosen = chosen % count + 1;
                break;
            case EventShiftTab:
                // Adding count keeps the remainder from going negative: from button 1 of 3, (3 + 1
                // - 2) % 3 + 1 = 3.
                chosen = (count + chosen - 2) % count + 1;
                break;
            case EventEsc:
                result = CancelButton(labels);
                break;
            default:
                break;
        }
        // State 2 marks the default button, as when the buttons were opened; a lone button tabs to
        // itself and is left as it is.
        if (chosen != previous) {
            SetButtonState(previous, 1);
            SetButtonState(chosen, 2);
        }
    }
    CloseWindow(handle);
    return result;
}

}  // namespace pna
