/*
 * Turns numbers and names into slot texts when a form opens and back into values when it ends.
 * NumberSlot serves both ways: the readers that take the opened value format it again and compare,
 * so the same number must give the same text each time.
 */
#include "ui/form_values.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "format/fixed_width.hpp"
#include "format/number_in_column.hpp"
#include "format/number_text.hpp"
#include "model/checked_math.hpp"
#include "ui/number_from_text.hpp"

namespace pna {

namespace {

// Limits names and the search for shorter number texts; FieldText may still return a longer one.
constexpr size_t kSlotLength = 9;
// Enough significant digits to tell every float from its neighbours.
constexpr int kRoundTripDigits = 9;

std::string Cut(std::string_view text) {
    return std::string(text.substr(0, kSlotLength));
}

// The range test comes first because a double beyond the float range must not be cast. Comparing
// bits keeps -0 apart from 0.
bool ReadsBackAs(const std::string& text, float value) {
    const double read = NumberFromText(text);
    return std::fabs(read) <= FLT_MAX &&
           std::bit_cast<uint32_t>(static_cast<float>(read)) == std::bit_cast<uint32_t>(value);
}

// A field left with the text it opened with, blanks aside.
template <typename Number>
bool Untouched(std::string_view slot, Number opened) {
    return Stripped(slot) == Stripped(NumberSlot(opened));
}

}  // namespace

// The first candidate that reads back exactly wins. If none does, the full text is kept, since a
// cut one would look like a different number.
std::string FieldText(float value, size_t width) {
    const std::string whole = NumberText(value);
    if (whole.size() <= width) return whole;
    for (const std::string& text : NumberTextsWithin(value, width, kRoundTripDigits))
        if (ReadsBackAs(text, value)) return text;
    return whole;
}

std::string NumberSlot(float value) {
    return value == 0 ? std::string() : FieldText(value, kSlotLength);
}

std::string NumberSlot(int16_t value) {
    return value == 0 ? std::string() : Cut(NumberText(value));
}

std::string TextSlot(std::string_view text) {
    return Cut(text);
}

// Without this test, opening a form and accepting it unchanged could alter a float whose text is
// not exact.
float SingleFromSlot(std::string_view slot, float opened) {
    return Untouched(slot, opened) ? opened : SingleFromSlot(slot);
}

int16_t IntegerFromSlot(std::string_view slot, int16_t opened) {
    return Untouched(slot, opened) ? opened : IntegerFromSlot(slot);
}

// An empty slot gives 0, the reverse of NumberSlot.
float SingleFromSlot(std::string_view slot) {
    return ToSingle(NumberFromText(slot));
}

int16_t IntegerFromSlot(std::string_view slot) {
    return ToInteger(NumberFromText(slot));
}

// A name of 7 characters comes back with two blanks added.
std::string TextFromSlot(std::string_view slot) {
    std::string text = Cut(slot);
    text.resize(kSlotLength, ' ');
    return text;
}

}  // namespace pna
