#include "format/decimal_digits.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/run_time_error.hpp"

namespace pna {
namespace {

// A double's exact decimal expansion has at most 767 significant digits, so
// 767 decimals in the scientific form are exact.
constexpr int kExactDecimals = 767;
constexpr int kStoredSignificantDigits = 16;
// Two digits beyond the stored ones, correctly rounded, decide their
// rounding in all but the rare case of a tail near one half, for a fraction of
// the exact expansion's cost (every number of every report passes here).
constexpr int kScreenDecimals = kStoredSignificantDigits + 1;

void DropTrailingZeros(DecimalDigits& value) {
    const size_t last = value.digits.find_last_not_of('0');
    value.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (value.IsZero()) value.point = 0;
}

// The expansion of a finite, non-zero magnitude to 1 + `decimals` significant
// digits, rounded to nearest.
DecimalDigits PrintedDigits(double magnitude, int decimals) {
    char text[kExactDecimals + 16];
    const std::to_chars_result printed = std::to_chars(text, text + sizeof text - 1, magnitude,
                                                       std::chars_format::scientific, decimals);
    *printed.ptr = '\0';
    // text is "d.ddd...e+XX": one digit, the point, the decimals, the power.
    const char* const power = text + 2 + decimals;
    DecimalDigits value;
    value.digits.reserve(static_cast<size_t>(decimals) + 1);
    value.digits.append(1, text[0]).append(text + 2, static_cast<size_t>(decimals));
    value.point = std::atoi(power + 1) + 1;
    DropTrailingZeros(value);
    return value;
}

// Decimals enough for the exact expansion of a finite, non-zero magnitude, far
// fewer than ExactDecimals for the values of a report: a binary fraction with b
// bits after the point has b decimals after it, and 2^e has at most
// floor(e log10 2) + 1 digits before it.
int ExactDecimalsOf(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1) x 2^exponent
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int fractionBits = 53 - exponent - std::countr_zero(mantissa);
    const int integerDigits = exponent > 0 ? static_cast<int>(exponent * 0.30103) + 1 : 0;
    return std::min(integerDigits + std::max(fractionBits, 0), kExactDecimals);
}

// The expansion that rounds to the stored digits as the exact one does. With 18
// digits rounded to nearest, digits 17 and 18 tell whether the exact tail beyond
// digit 16 lies below or above one half, except when they read "50" (a tail
// between .495 and .505): then the exact expansion decides.
DecimalDigits DigitsToRound(double magnitude) {
    DecimalDigits screened = PrintedDigits(magnitude, kScreenDecimals);
    const bool nearHalf = screened.digits.size() == kStoredSignificantDigits + 1 &&
                          screened.digits.back() == '5';  // "50" with its zero dropped
    return nearHalf ? PrintedDigits(magnitude, ExactDecimalsOf(magnitude)) : screened;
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
        RoundToSignificant(DigitsToRound(std::fabs(value)), kStoredSignificantDigits);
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
