#include "format/decimal_digits.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/run_time_error.hpp"

namespace pna {
namespace {

// A double's exact decimal expansion has at most 767 significant digits, so
// 767 decimals in the "%e" form are exact (glibc's printf expands exactly).
constexpr int ExactDecimals = 767;
constexpr int StoredSignificantDigits = 16;

void DropTrailingZeros(DecimalDigits& value) {
    const size_t last = value.digits.find_last_not_of('0');
    value.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (value.IsZero()) value.point = 0;
}

// The exact expansion of a finite, non-zero magnitude.
DecimalDigits ExactDigits(double magnitude) {
    char text[ExactDecimals + 16];
    std::snprintf(text, sizeof text, "%.*e", ExactDecimals, magnitude);
    // text is "d.ddd...e+XX": one digit, the point, the decimals, the power.
    DecimalDigits value;
    value.digits.reserve(ExactDecimals + 1);
    value.digits += text[0];
    const char* cursor = text + 2;
    while (*cursor != 'e')
        value.digits += *cursor++;
    value.point = std::atoi(cursor + 1) + 1;
    DropTrailingZeros(value);
    return value;
}

}  // namespace

DecimalDigits DigitsOf(int16_t value) {
    DecimalDigits result;
    result.negative = value < 0;
    if (value == 0) return result;
    result.digits = std::to_string(std::abs(static_cast<int>(value)));
    result.point = static_cast<int>(result.digits.size());
    DropTrailingZeros(result);
    return result;
}

DecimalDigits DigitsOf(double value) {
    if (!std::isfinite(value)) throw RunTimeError{Overflow};
    if (value == 0) return {};
    DecimalDigits result =
        RoundToSignificant(ExactDigits(std::fabs(value)), StoredSignificantDigits);
    result.negative = value < 0;
    return result;
}

DecimalDigits RoundToSignificant(DecimalDigits value, int significant) {
    const size_t kept = static_cast<size_t>(significant < 0 ? 0 : significant);
    if (value.digits.size() <= kept) return value;
    const bool roundUp = value.digits[kept] >= '5';
    value.digits.resize(kept);
    if (roundUp) {
        size_t position = kept;
        while (position > 0 && value.digits[position - 1] == '9')
            value.digits[--position] = '0';
        if (position > 0) {
            ++value.digits[position - 1];
        } else {
            value.digits.assign(1, '1');
            ++value.point;
        }
    }
    DropTrailingZeros(value);
    return value;
}

}  // namespace pna
