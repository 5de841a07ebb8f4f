/*
 * Turns digit strings into free-form number text, either plain or with an exponent. NumberText
 * gets the digits, puts the sign character in front and leaves the rest to FreeForm, which picks a
 * layout through TakesFixedLayout. The layouts return no sign, so whoever calls them directly must
 * add it.
 */
#include "format/number_text.hpp"

#include <cstdlib>

#include "format/decimal_digits.hpp"
#include "format/number_layouts.hpp"

namespace pna {
namespace {

constexpr int kFreeFormDigits = 7;

std::string FreeForm(const DecimalDigits& value) {
    if (value.IsZero()) return "0";
    return TakesFixedLayout(value) ? FixedLayout(value) : ExponentLayout(value);
}

}  // namespace

std::string FixedLayout(const DecimalDigits& value) {
    if (value.IsZero()) return "0";
    const int count = static_cast<int>(value.digits.size());
    // The power of ten of the last digit; zero or more means a whole number. Digits "12" give
    // "1200" with point 4, "1.2" with point 1 and ".012" with point -1.
    const int lastPower = value.point - count;
    std::string text;
    if (lastPower >= 0) {
        text.append(value.digits).append(lastPower, '0');
    } else if (value.point > 0) {
        text.append(value.digits, 0, value.point).append(1, '.');
        text.append(value.digits, value.point);
    } else {
        text.append(1, '.').append(-value.point, '0').append(value.digits);
    }
    return text;
}

std::string ExponentLayout(const DecimalDigits& value) {
    if (value.IsZero()) return "0";
    std::string text(1, value.digits[0]);
    if (value.digits.size() > 1) text.append(1, '.').append(value.digits, 1);
    // point belongs to the form 0.ddd, while this layout has one digit before its point, hence one
    // less: point -1 gives "E-02".
    const int exponent = value.point - 1;
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text.append(exponent < 0 ? "E-" : "E+");
    if (exponentDigits.size() < 2) text.append(1, '0');
    return text.append(exponentDigits);
}

bool TakesFixedLayout(const DecimalDigits& value) {
    // Both tests matter: 10000000 has its last digit at power 7 but point 8, so it becomes
    // "1E+07", while 1000000 stays plain.
    const int lastPower = value.point - static_cast<int>(value.digits.size());
    return std::abs(lastPower) <= kFreeFormDigits && value.point <= kFreeFormDigits;
}

std::string NumberText(int16_t value) {
    const DecimalDigits digits = DigitsOf(value);
    return SignCharacter(digits) + FreeForm(digits);
}

std::string NumberText(float value) {
    // Rounding to seven digits hides the tail of the stored binary value: 0.1 as a float has the
    // digits 1000000014901161 but shows as ".1".
    const DecimalDigits digits = RoundToSignificant(DigitsOf(double{value}), kFreeFormDigits);
    return SignCharacter(digits) + FreeForm(digits);
}

}  // namespace pna
