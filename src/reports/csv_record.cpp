/*
 * Turns values into CSV text: numbers and titles become strings first, and WriteCsvRecord then
 * quotes fields where needed as it joins them. Callers pass raw fields, since one already quoted
 * would be quoted again.
 */
#include "reports/csv_record.hpp"

#include <array>
#include <charconv>

namespace pna {

namespace {
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kNeedsQuotes = ",\"\r\n";
}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(kNeedsQuotes) == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char ch : text) {
        // A quote inside the text is written twice, so a"b comes out as "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

std::string FloatField(float value) {
    std::array<char, 32> digits{};  // the longest float text is 15 characters
    // to_chars ignores the locale, so the decimal mark stays a point, and it writes no terminating
    // zero, so result.ptr gives the end.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

std::string DoubleField(double value) {
    std::array<char, 32> digits{};  // the longest double text is 24 characters
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

std::string TitleWithUnit(std::string_view name, std::string_view unit) {
    std::string title(name);
    if (!unit.empty()) title.append(" (").append(unit).append(")");
    return title;
}

void WriteCsvRecord(std::ostream& out, std::span<const std::string> fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << ',';
        out << CsvField(fields[i]);
    }
    out << kRecordEnd;
}

}  // namespace pna
