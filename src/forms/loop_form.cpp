#include "forms/loop_form.hpp"

#include <algorithm>

#include "format/number_text.hpp"
#include "forms/item_form.hpp"
#include "model/checked_math.hpp"
#include "ui/form_values.hpp"
#include "ui/number_from_text.hpp"

namespace pna {

namespace {

int16_t Int16(int value) {
    return static_cast<int16_t>(value);
}

// The question, asked again after a count the loop's table cannot hold; the
// default keeps the count the loop has.
int16_t AskPipeCount(App& app, int loopNumber, int16_t current) {
    const std::string prompt = "How Many Pipes in Loop #" + NumberText(Int16(loopNumber));
    for (;;) {
        const int16_t count = ToInteger(NumberFromText(AskText(app, NumberSlot(current), prompt)));
        if (count >= 0 && count <= MaxPipesPerLoop) return count;
        const std::string refusal =
            count < 0 ? "The number of pipes in a loop cannot be negative.|"
                      : "A loop holds at most" + NumberText(Int16(MaxPipesPerLoop)) + " pipes.|";
        app.tk.ShowAlert({refusal + "Please enter it again.", kMessageFrame});
    }
}

// One form of at most LoopFieldsPerForm entries, first to last; a loop that
// needs several names its range in the title.
void RunLoopEntries(App& app, int loopNumber, Loop& loop, int first, int last) {
    FormRecord form;
    form.title = "Enter Pipes Loop Number " + NumberText(Int16(loopNumber));
    if (loop.entryCount > LoopFieldsPerForm) {
        form.title += "   Pipes" + NumberText(Int16(first)) + " to" + NumberText(Int16(last)) +
                      " of" + NumberText(loop.entryCount);
    }
    for (int k = first; k <= last; ++k)
        AddField(form, "Pipe Number in Loop", NumberSlot(loop.entries[k]));
    if (!RunItemForm(app, form)) return;

    // Read every field before storing any (an out-of-range number ends the command).
    float entered[LoopFieldsPerForm] = {};
    for (int k = first; k <= last; ++k)
        entered[k - first] = SingleFromSlot(form.values[k - first + 1], loop.entries[k]);
    for (int k = first; k <= last; ++k)
        loop.entries[k] = entered[k - first];
}

}  // namespace

void LoopForm(App& app, int loopNumber) {
    Network& net = app.net;
    if (NoInitialInformation(app, net.loopCount)) return;
    Loop& loop = net.loops[loopNumber];
    // The count stays even when the forms of the entries are cancelled.
    loop.entryCount = AskPipeCount(app, loopNumber, loop.entryCount);
    const int count = loop.entryCount;
    int first = 1;
    do {
        const int last = std::min(first + LoopFieldsPerForm - 1, count);
        RunLoopEntries(app, loopNumber, loop, first, last);
        first = last + 1;
    } while (first <= count);
}

}  // namespace pna
