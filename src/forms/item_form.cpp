/*
 * Gives the data-entry forms their common steps: adding fields, running a form with a repaint
 * after it, and choosing an item by number. ChooseNumberedItem asks NoInitialInformation first, so
 * no list is built or shown for a count of 0.
 */
#include "forms/item_form.hpp"

#include <string>
#include <vector>

#include "format/number_text.hpp"
#include "ui/main_screen.hpp"

namespace pna {

void AddField(FormRecord& form, std::string label, std::string slot) {
    // Raised before use, so fields are numbered from 1, and callers read the slots back by those
    // numbers.
    ++form.fieldCount;
    form.labels[form.fieldCount] = std::move(label);
    form.values[form.fieldCount] = std::move(slot);
}

bool RunItemForm(App& app, FormRecord& form) {
    const bool continued = RunForm(app, form) == FormResult::Continued;
    // Callers convert the slots after this returns, so the screen is already repainted if an
    // out-of-range number ends the command.
    RedrawMainScreen(app);
    return continued;
}

bool NoInitialInformation(App& app, int count) {
    if (count != 0) return false;
    app.tk.ShowAlert(
        {"There is no initial information available to|"
         "determine the number of loops in the system.|"
         "Please go to <Input> , <Initial Information>|"
         "and input this data.",
         kMessageFrame});
    return true;
}

int ChooseNumberedItem(App& app, int count, const std::string& entryWord, std::string_view title) {
    if (NoInitialInformation(app, count)) return 0;
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(entryWord + NumberText(static_cast<int16_t>(i)));
    return ChooseFromPages(app, count, list, title);
}

}  // namespace pna
