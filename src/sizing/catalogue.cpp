/*
 * Turns catalogue text into sizes in centimetres, sorted by diameter. The header decides how many
 * fields each later line must have; every line that is not blank is then split, checked and
 * converted. The first fault throws CatalogueError, so a caller gets either the whole catalogue or
 * none of it. Loading from a file only adds the reading and reports a failed read as the same
 * error type.
 */
#include "sizing/catalogue.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "designfile/whole_file.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

// Far beyond any catalogue of commercial sizes.
constexpr std::size_t kLargestCatalogue = 1 << 20;

struct UnitFactor {
    std::string_view unit;
    double toCm;
};
constexpr std::array<UnitFactor, 4> kDiameterUnits{{
    {"in", 2.54},
    {"mm", 0.1},
    {"cm", 1.0},
    {"m", 100.0},
}};

constexpr std::string_view kHeader = "name,diameter,unit,cost_per_m";
constexpr std::string_view kHeaderWithC = "name,diameter,unit,cost_per_m,C";

// The result is a view into the given text, which must outlive it. Trimming the carriage return is
// what lets CR LF lines through, since getline removes only the line feed.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Empty fields are kept, so "a,,b" gives three and a trailing comma adds an empty last one. Quotes
// have no meaning here: a comma inside a name splits it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(Trimmed(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::optional<double> PositiveNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field, so "12mm" is refused. Writing the test as !(value > 0)
    // refuses NaN along with zero and negatives.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return {};
    return value;
}

double Positive(std::string_view text, int line, std::string_view what) {
    const auto value = PositiveNumber(text);
    if (!value) throw CatalogueError(line, std::string(what) + " is not a positive number");
    return *value;
}

// Units match exactly, capitals included. A diameter of 6 in becomes 6 * 2.54 = 15.24 cm.
double CentimetresPer(std::string_view unit, int line) {
    for (const auto& known : kDiameterUnits)
        if (known.unit == unit) return known.toCm;
    throw CatalogueError(line, "unknown diameter unit \"" + std::string(unit) + "\"");
}

PipeSize SizeOf(const std::vector<std::string_view>& fields, bool withC, int line) {
    // Under the header with C a line needs its fifth field even when that is empty, so it must
    // then end in a comma; an empty C leaves hwC at 0.
    if (fields.size() != (withC ? 5u : 4u) || fields[0].empty())
        throw CatalogueError(line, "a size needs a name, diameter, unit and cost");
    PipeSize size;
    size.name = fields[0];
    size.diameterCm = Positive(fields[1], line, "the diameter") * CentimetresPer(fields[2], line);
    size.costPerMetre = Positive(fields[3], line, "the cost");
    if (withC && !fields[4].empty()) size.hwC = static_cast<float>(Positive(fields[4], line, "C"));
    return size;
}

}  // namespace

CatalogueError::CatalogueError(int line, const std::string& what)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + what : what),
      line_(line) {}

Catalogue ParseCatalogue(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    bool withC = false;
    Catalogue sizes;
    while (std::getline(lines, line)) {
        ++number;
        const std::string_view content = Trimmed(line);
        // The header must be the very first line, as blank lines are skipped only after it. They
        // are still counted, so that error messages give the line's place in the file.
        if (number == 1) {
            withC = content == kHeaderWithC;
            if (!withC && content != kHeader)
                throw CatalogueError(1, "the header is not \"" + std::string(kHeaderWithC) + "\"");
        } else if (!content.empty()) {
            sizes.push_back(SizeOf(Fields(content), withC, number));
        }
    }
    // Text without any line leaves number at 0, and the message then carries no line prefix.
    if (sizes.empty()) throw CatalogueError(number, "the catalogue holds no size");
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const auto& a, const auto& b) { return a.diameterCm < b.diameterCm; });
    for (size_t i = 1; i < sizes.size(); ++i)
        if (sizes[i].diameterCm == sizes[i - 1].diameterCm)
            throw CatalogueError(0, "two sizes of one diameter: " + sizes[i].name);
    return sizes;
}

// The whole-file reader refuses what is no regular file (a FIFO would wait
// for a writer for ever) and a file past any catalogue's size.
Catalogue LoadCatalogue(const std::string& path) {
    std::string text;
    try {
        text = ReadWholeFile(path, kLargestCatalogue);
    } catch (const RunTimeError&) {
        throw CatalogueError(0, "cannot read " + path);
    }
    return ParseCatalogue(text);
}

}  // namespace pna
