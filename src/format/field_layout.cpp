#include "format/field_layout.hpp"

#include <algorithm>
#include <cstdlib>

namespace pna {
namespace {

// A fixed field grows by at most this many positions before it overflows into
// the exponent layout.
constexpr int kMaxGrowth = 4;
// Beyond this many digits a fixed layout is not attempted.
constexpr int kMaxFixedDigits = 64;

int WholeDigits(const DecimalDigits& value) {
    return std::max(value.point, 0);
}

// The positions before the point: digits, "-" and the thousands separators.
int NeededWidth(const TemplateField& field, const DecimalDigits& value) {
    const int whole = WholeDigits(value);
    int width = whole + (value.negative ? 1 : 0);
    if (field.thousands && whole > 0) width += (whole - 1) / 3;
    return width;
}

// The digit at an index of the digit string; positions outside it are zeros.
char DigitAt(const DecimalDigits& value, int index) {
    if (index < 0 || index >= static_cast<int>(value.digits.size())) return '0';
    return value.digits[index];
}

// The rounded value right-justified in `width` positions before the point
// (at least its needed width), then the point and the decimals.
std::string Arrange(const TemplateField& field, const DecimalDigits& value, int width) {
    const int whole = WholeDigits(value);
    const int spare = width - NeededWidth(field, value);
    const bool leadingZero = spare > 0 && whole == 0;
    std::string text(spare - (leadingZero ? 1 : 0), ' ');
    if (value.negative) text += '-';
    if (leadingZero) text += '0';
    for (int index = 0; index < whole; ++index) {
        if (field.thousands && index > 0 && (whole - index) % 3 == 0) text += ',';
        text += DigitAt(value, index);
    }
    if (field.hasPoint) {
        text += '.';
        for (int decimal = 0; decimal < field.decimals; ++decimal)
            text += DigitAt(value, value.point + decimal);
    }
    return text;
}

std::string ExponentText(char letter, int exponent, int minimumDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, minimumDigits - digits.size(), '0');
    std::string text(1, letter);
    text.append(1, exponent < 0 ? '-' : '+');
    return text.append(digits);
}

// The mantissa keeps one position before the point for the sign; a mantissa
// wider than the field (a "-" in a one-position field) grows the field.
std::string LayOutExponent(const TemplateField& field, const DecimalDigits& value, char letter) {
    int mantissaWhole = std::max(field.before - 1, 0);
    if (mantissaWhole + field.decimals == 0) mantissaWhole = 1;
    DecimalDigits mantissa = RoundToSignificant(value, mantissaWhole + field.decimals);
    int exponent = 0;
    if (!mantissa.IsZero()) {
        exponent = mantissa.point - mantissaWhole;
        mantissa.point = mantissaWhole;
    }
    const int width = std::max(field.before, NeededWidth(field, mantissa));
    return Arrange(field, mantissa, width) +
           ExponentText(letter, exponent, std::max(field.exponentDigits, 2));
}

// A value too wide for its fixed field is marked by a leading "%".
std::string Overflowed(std::string text) {
    return text.insert(0, 1, '%');
}

std::string LayOutFixed(const TemplateField& field, const DecimalDigits& value, char letter) {
    const int significant = value.point + field.decimals;
    if (significant > kMaxFixedDigits) return Overflowed(LayOutExponent(field, value, letter));
    DecimalDigits rounded;
    rounded.negative = value.negative;
    if (significant >= 0) rounded = RoundToSignificant(value, significant);
    const int needed = NeededWidth(field, rounded);
    if (needed <= field.before) return Arrange(field, rounded, field.before);
    if (needed - field.before <= kMaxGrowth) return Overflowed(Arrange(field, rounded, needed));
    return Overflowed(LayOutExponent(field, value, letter));
}

}  // namespace

std::string LayOutField(const TemplateField& field, const DecimalDigits& value,
                        char exponentLetter) {
    if (field.exponentDigits > 0) return LayOutExponent(field, value, exponentLetter);
    return LayOutFixed(field, value, exponentLetter);
}

}  // namespace pna
