/*
 * Fits a number into a narrow column by giving up digits of precision instead of cutting its text.
 * NumberTextsWithin gathers the candidates that fit, from most digits to fewest, with AddLayouts
 * supplying those of one rounding. The float NumberInColumn shows the first candidate, or stars if
 * there is none.
 */
#include "format/number_in_column.hpp"

#include <algorithm>

#include "format/decimal_digits.hpp"
#include "format/fixed_width.hpp"
#include "format/number_layouts.hpp"
#include "format/number_text.hpp"

namespace pna {

namespace {

// The value's texts at one rounding, in the order of preference.
void AddLayouts(const DecimalDigits& value, size_t width, std::vector<std::string>& texts) {
    const bool fixedFirst = TakesFixedLayout(value);
    const std::string layouts[] = {fixedFirst ? FixedLayout(value) : ExponentLayout(value),
                                   fixedFirst ? ExponentLayout(value) : FixedLayout(value)};
    const std::string sign(1, SignCharacter(value));
    // The sign is the outer loop, so both layouts with a leading blank rank ahead of either
    // without one. A negative value skips the second round, since without its "-" it would read as
    // another number.
    for (const bool withSign : {true, false}) {
        if (!withSign && value.negative) continue;
        for (const std::string& layout : layouts) {
            std::string text = withSign ? sign + layout : layout;
            // Roundings often agree once trailing zeros are dropped: 0.5 has the same digits at
            // seven places as at one, so repeats are left out.
            if (text.size() <= width && std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(std::move(text));
        }
    }
}

std::string Stars(size_t width) {
    return std::string(width, '*');
}

}  // namespace

std::vector<std::string> NumberTextsWithin(float value, size_t width, int mostDigits) {
    std::vector<std::string> texts;
    const std::string whole = NumberText(value);
    if (whole.size() <= width) texts.push_back(whole);
    // Each rounding starts from these digits, not from the previous result: 1449 rounds to 14 at
    // two digits, but by way of 145 it would become 15.
    const DecimalDigits exact = DigitsOf(double{value});
    // For 1234.567 in five positions, the roundings to 1234.57 and 1234.6 are too wide, and four
    // digits give " 1235".
    for (int digits = mostDigits; digits >= 1; --digits)
        AddLayouts(RoundToSignificant(exact, digits), width, texts);
    return texts;
}

std::string NumberInColumn(float value, size_t width) {
    const std::vector<std::string> texts = NumberTextsWithin(value, width);
    return texts.empty() ? Stars(width) : CutAndPadded(texts.front(), width);
}

std::string NumberInColumn(int16_t value, size_t width) {
    const std::string text = NumberText(value);
    if (text.size() <= width) return CutAndPadded(text, width);
    // A leading blank shows the value is not negative, so it can go: 12345 fits five positions,
    // while -12345 gives five stars.
    if (text.front() == ' ' && text.size() - 1 <= width) return CutAndPadded(text.substr(1), width);
    return Stars(width);
}

}  // namespace pna
