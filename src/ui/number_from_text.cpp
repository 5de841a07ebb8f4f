#include "ui/number_from_text.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace pna {
namespace {

// Digits beyond these cannot change the nearest double except through being
// non-zero, which one extra "1" keeps.
constexpr size_t kMaxKeptDigits = 800;
// Beyond this a decimal exponent means overflow or zero whatever the digits.
constexpr int64_t kMaxExponent = 1'000'000'000;

// Reads the text left to right, never past its end.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void Skip() { ++at_; }
    // Passes over blanks, tabs and line feeds (and carriage returns when asked).
    void SkipBlanks(bool carriageReturns) {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' ||
               (carriageReturns && Peek() == '\r'))
            Skip();
    }
    // The next character inside a decimal number: blanks stand anywhere.
    char PeekInNumber() {
        SkipBlanks(true);
        return Peek();
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

double Finite(double value) {
    if (std::isinf(value)) return std::copysign(DBL_MAX, value);
    return value;
}

// The value of a digit in the base, or -1 when the character is not one.
int DigitValue(char c, int base) {
    int value = -1;
    if (IsDecimalDigit(c)) value = c - '0';
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    return value < base ? value : -1;
}

// After "&": H for hexadecimal, O or a digit for octal.
double BasedInteger(Reader& reader) {
    int base = 8;
    const char letter = reader.Peek();
    if (letter == 'H' || letter == 'h') base = 16;
    if (letter == 'H' || letter == 'h' || letter == 'O' || letter == 'o') reader.Skip();
    double value = 0;
    for (int digit = DigitValue(reader.Peek(), base); digit >= 0;
         digit = DigitValue(reader.Peek(), base)) {
        value = value * base + digit;
        reader.Skip();
    }
    return Finite(value);
}

// The digits of a decimal number: value = digits x 10^scale.
struct Mantissa {
    bool anyDigit = false;
    std::string digits;  // significant digits, leading zeros dropped
    int64_t scale = 0;
};

Mantissa ReadMantissa(Reader& reader) {
    Mantissa mantissa;
    bool afterPoint = false;
    bool droppedNonZero = false;
    for (char c = reader.PeekInNumber(); IsDecimalDigit(c) || (c == '.' && !afterPoint);
         c = reader.PeekInNumber()) {
        reader.Skip();
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        mantissa.anyDigit = true;
        if (afterPoint) --mantissa.scale;
        if (mantissa.digits.empty() && c == '0') continue;
        if (mantissa.digits.size() < kMaxKeptDigits) {
            mantissa.digits += c;
        } else {
            ++mantissa.scale;
            droppedNonZero = droppedNonZero || c != '0';
        }
    }
    if (droppedNonZero) {
        mantissa.digits += '1';
        --mantissa.scale;
    }
    return mantissa;
}

// "E" or "D" in either case, an optional sign and digits; missing digits are 0.
int64_t ReadExponent(Reader& reader) {
    const char letter = reader.PeekInNumber();
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return 0;
    reader.Skip();
    int64_t sign = 1;
    const char signChar = reader.PeekInNumber();
    if (signChar == '+' || signChar == '-') {
        sign = signChar == '-' ? -1 : 1;
        reader.Skip();
    }
    int64_t exponent = 0;
    for (char c = reader.PeekInNumber(); IsDecimalDigit(c); c = reader.PeekInNumber()) {
        if (exponent < kMaxExponent) exponent = exponent * 10 + (c - '0');
        reader.Skip();
    }
    return sign * exponent;
}

double DecimalNumber(Reader& reader) {
    bool negative = false;
    const char sign = reader.PeekInNumber();
    if (sign == '+' || sign == '-') {
        negative = sign == '-';
        reader.Skip();
    }
    const Mantissa mantissa = ReadMantissa(reader);
    if (!mantissa.anyDigit) return 0;
    const int64_t exponent = ReadExponent(reader);
    if (mantissa.digits.empty()) return 0;
    // No decimal point in this text, so the conversion does not depend on the
    // locale; strtod rounds correctly and gives a denormal or 0 on underflow.
    const std::string exact = mantissa.digits + "e" + std::to_string(mantissa.scale + exponent);
    const double magnitude = Finite(std::strtod(exact.c_str(), nullptr));
    return negative && magnitude != 0 ? -magnitude : magnitude;
}

}  // namespace

double NumberFromText(std::string_view text) {
    Reader reader(text);
    reader.SkipBlanks(false);
    if (reader.Peek() == '&') {
        reader.Skip();
        return BasedInteger(reader);
    }
    return DecimalNumber(reader);
}

}  // namespace pna
