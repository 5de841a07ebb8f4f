#pragma once
// What every data-entry form shares: its fields, its run with the repaint
// afterwards, and the alert for a count that was never entered.

#include <initializer_list>
#include <string>
#include <variant>

#include "app/app.hpp"
#include "ui/dialogs.hpp"
#include "ui/form_values.hpp"

namespace pna {

// Appends a field with its label and its value slot.
void AddField(FormRecord& form, std::string label, std::string slot);

// Runs the form and repaints the main screen whatever the answer; true on
// Continue, when the value slots hold the typed texts.
bool RunItemForm(App& app, FormRecord& form);

// True, after telling the user to enter the initial information, when the
// count is 0.
bool NoInitialInformation(App& app, int count);

// The number picked from the paged list of entryWord + 1 ... count (title above
// it); 0 when none is, or, after NoInitialInformation's alert, when count is 0.
int ChooseNumberedItem(App& app, int count, const std::string& entryWord, std::string_view title);

// A slot read back into a number of its kind; a field left as it opened keeps
// the number whole.
inline void ReadSlot(std::string_view slot, int16_t& number) {
    number = IntegerFromSlot(slot, number);
}
inline void ReadSlot(std::string_view slot, float& number) {
    number = SingleFromSlot(slot, number);
}

// A field of a form that edits one record: its label and the number it shows.
template <typename Item>
struct ItemField {
    std::string label;
    std::variant<int16_t Item::*, float Item::*> number;
};

// The form of one record: each field opens with its number's slot; on Continue
// every field is read (an out-of-range number ends the command with nothing
// stored), then the record takes them all.
template <typename Item>
void EditItem(App& app, std::string title, Item& item,
              std::initializer_list<ItemField<Item>> fields) {
    FormRecord form;
    form.title = std::move(title);
    for (const ItemField<Item>& field : fields)
        std::visit([&](auto number) { AddField(form, field.label, NumberSlot(item.*number)); },
                   field.number);
    if (!RunItemForm(app, form)) return;
    Item entered = item;
    int slot = 0;
    for (const ItemField<Item>& field : fields) {
        ++slot;
        std::visit([&](auto number) { ReadSlot(form.values[slot], entered.*number); },
                   field.number);
    }
    item = entered;
}

}  // namespace pna
