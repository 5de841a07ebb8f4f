#include "ui/form_values.hpp"

#include "format/number_text.hpp"
#include "model/checked_math.hpp"
#include "ui/number_from_text.hpp"

namespace pna {

namespace {

constexpr size_t kSlotLength = 9;

std::string Cut(std::string_view text) {
    return std::string(text.substr(0, kSlotLength));
}

}  // namespace

std::string NumberSlot(float value) {
    return value == 0 ? std::string() : Cut(NumberText(value));
}

std::string NumberSlot(int16_t value) {
    return value == 0 ? std::string() : Cut(NumberText(value));
}

std::string TextSlot(std::string_view text) {
    return Cut(text);
}

float SingleFromSlot(std::string_view slot) {
    return ToSingle(NumberFromText(slot));
}

int16_t IntegerFromSlot(std::string_view slot) {
    return ToInteger(NumberFromText(slot));
}

std::string TextFromSlot(std::string_view slot) {
    std::string text = Cut(slot);
    text.resize(kSlotLength, ' ');
    return text;
}

}  // namespace pna
