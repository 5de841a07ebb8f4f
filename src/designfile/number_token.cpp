#include "designfile/number_token.hpp"

#include <cctype>
#include <charconv>
#include <string>
#include <system_error>

#include "model/checked_math.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Moves past a run of digits and returns how many there were.
int SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return static_cast<int>(at - start);
}

// The token in the form std::from_chars reads (no "+", exponent letter "e"); a
// token that is not a decimal number fails. Checking the grammar first keeps
// "inf", "nan" and hexadecimal forms out.
std::string CheckedDecimal(std::string_view token) {
    std::size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    int digits = SkipDigits(token, at);
    if (at < token.size() && token[at] == '.') {
        ++at;
        digits += SkipDigits(token, at);
    }
    bool valid = digits > 0;
    std::size_t exponentAt = token.size();
    if (valid && at < token.size()) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[at])));
        valid = letter == 'E' || letter == 'D';
        exponentAt = at++;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        valid = valid && SkipDigits(token, at) > 0 && at == token.size();
    }
    if (!valid) throw RunTimeError(DeviceIoError);

    const std::size_t plus = token.front() == '+' ? 1 : 0;
    std::string text(token.substr(plus));
    if (exponentAt < token.size()) text[exponentAt - plus] = 'e';
    return text;
}

template <typename Number>
Number Parsed(std::string_view token) {
    const std::string text = CheckedDecimal(token);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) throw RunTimeError(Overflow);
    return value;
}

}  // namespace

float RealFromToken(std::string_view token) {
    return Parsed<float>(token);
}

int16_t IntegerFromToken(std::string_view token) {
    return ToInteger(Parsed<double>(token));
}

}  // namespace pna
