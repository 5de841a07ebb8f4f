/*
 * Converts a network's optional settings, IDs and limits to keyed text lines and back. One table
 * of keys drives both directions: writing calls each entry in turn and adds the marker and end
 * line only if something was written, while reading sets the defaults and then hands each line to
 * the entry with its key. The node and pipe counts must be in place before reading, because IDs
 * are checked against them. A failure partway leaves the lines already read in the network, so a
 * caller who needs it unchanged has to pass a copy.
 */
#include "designfile/design_trailer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "designfile/number_token.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

constexpr std::string_view kMarker = "PNA TRAILER";
constexpr int kVersion = 1;
constexpr std::string_view kEndLine = "END TRAILER";
constexpr std::string_view kAsEntered = "as-entered";
constexpr std::string_view kFromPlan = "from-the-plan";

// What a trailer holds that this version cannot read.
[[noreturn]] void Unreadable() {
    throw RunTimeError(DeviceIoError);
}

bool IsIdCharacter(char c) {
    // The cast keeps bytes above 0x7F, as in UTF-8 text, from comparing as negative where char is
    // signed; without it they would be refused. Blanks and control characters are refused, which
    // keeps an ID within its line.
    return static_cast<unsigned char>(c) > ' ' && c != ';' && c != 0x7F;
}

bool IsId(std::string_view id) {
    return !id.empty() && id.size() <= MaxIdLength &&
           std::all_of(id.begin(), id.end(), IsIdCharacter);
}

// The trailer's lines as they are written.
class TrailerLines {
  public:
    void Line(std::string_view key, std::string_view value) {
        text_.append(key).append(" ").append(value).append("\r\n");
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// "NUMBER ID" of an item: the number must name an item of the design.
std::pair<int, std::string_view> NumberedId(std::string_view value, int count) {
    // The first blank parts the two: "3 P-3" gives 3 and "P-3". A further blank stays in the ID
    // and makes IsId refuse it. The returned view points into the given text and is valid only as
    // long as that is.
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) Unreadable();
    const int number = IntegerFromToken(value.substr(0, blank));
    const std::string_view id = value.substr(blank + 1);
    if (number < 1 || number > count) throw RunTimeError(SubscriptOutOfRange);
    if (!IsId(id)) Unreadable();
    return {number, id};
}

template <typename Table>
void WriteIds(std::string_view key, const Table& ids, int count, TrailerLines& lines) {
    // Items without an ID get no line, so each line carries its own number: with IDs on items 1
    // and 3 only, the lines are numbered 1 and 3.
    for (int i = 1; i <= count; ++i)
        if (!ids[i].empty()) lines.Line(key, std::to_string(i) + " " + ids[i]);
}

void WriteLengths(std::string_view key, const Network& net, TrailerLines& lines) {
    // The other setting needs no line, since ReadDesignTrailer sets FromPlan before it reads any.
    // ReadLengths still accepts it when spelled out.
    if (net.pipeLengths == PipeLengths::AsEntered) lines.Line(key, kAsEntered);
}
void ReadLengths(std::string_view value, Network& net) {
    if (value == kAsEntered)
        net.pipeLengths = PipeLengths::AsEntered;
    else if (value == kFromPlan)
        net.pipeLengths = PipeLengths::FromPlan;
    else
        Unreadable();
}

void WriteNodeIds(std::string_view key, const Network& net, TrailerLines& lines) {
    WriteIds(key, net.ids.nodes, net.nodeCount, lines);
}
void ReadNodeId(std::string_view value, Network& net) {
    const auto [node, id] = NumberedId(value, net.nodeCount);
    // A second line for the same node replaces the first.
    net.ids.nodes[node] = id;
}

void WritePipeIds(std::string_view key, const Network& net, TrailerLines& lines) {
    WriteIds(key, net.ids.pipes, net.pipeCount, lines);
}
void ReadPipeId(std::string_view value, Network& net) {
    const auto [pipe, id] = NumberedId(value, net.pipeCount);
    net.ids.pipes[pipe] = id;
}

// A design limit is written only when set, as the shortest text of its float.
template <std::optional<float> DesignLimits::*Limit>
void WriteLimit(std::string_view key, const Network& net, TrailerLines& lines) {
    const std::optional<float>& limit = net.limits.*Limit;
    // Tests whether a limit is set, not its value, so a limit of 0 still gets its line.
    if (!limit) return;
    std::array<char, 32> digits{};
    // The shortest text that reads back as the same float, 0.1 for 0.1f. It needs far fewer than
    // 32 characters, so the buffer cannot run out.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), *limit);
    lines.Line(key, std::string_view(digits.data(), result.ptr));
}
template <std::optional<float> DesignLimits::*Limit>
void ReadLimit(std::string_view value, Network& net) {
    net.limits.*Limit = RealFromToken(value);
}

// Every key of the trailer: the lines it writes under the key (none for a
// default) and how one of them is read. A new setting is one entry here.
struct TrailerKey {
    // Must hold no blank, because ReadKeyLine ends the key at the first one.
    std::string_view key;
    void (*write)(std::string_view key, const Network&, TrailerLines&);
    void (*read)(std::string_view value, Network&);
};
// The order here is the order of the lines written; reading takes them in any order.
constexpr std::array kTrailerKeys{
    TrailerKey{"lengths", WriteLengths, ReadLengths},
    TrailerKey{"node-id", WriteNodeIds, ReadNodeId},
    TrailerKey{"pipe-id", WritePipeIds, ReadPipeId},
    TrailerKey{"min-pressure-head", WriteLimit<&DesignLimits::minPressureHead>,
               ReadLimit<&DesignLimits::minPressureHead>},
    TrailerKey{"max-pressure-head", WriteLimit<&DesignLimits::maxPressureHead>,
               ReadLimit<&DesignLimits::maxPressureHead>},
    TrailerKey{"max-velocity", WriteLimit<&DesignLimits::maxVelocity>,
               ReadLimit<&DesignLimits::maxVelocity>},
};

// One line at a time, CR LF or LF.
class LineScanner {
  public:
    explicit LineScanner(std::string_view text) : rest_(text) {}
    bool AtEnd() const { return rest_.empty(); }
    std::string_view Next() {
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        // A last line without a line end is returned whole and leaves nothing, so AtEnd becomes
        // true.
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }

  private:
    std::string_view rest_;
};

void ReadMarker(std::string_view line) {
    // The caller has already matched the marker, so the cut stays within the line. "PNA TRAILER 1"
    // leaves " 1", and the blank is required.
    const std::string_view version = line.substr(kMarker.size());
    if (!version.starts_with(' ') || IntegerFromToken(version.substr(1)) != kVersion) Unreadable();
}

void ReadKeyLine(std::string_view line, Network& net) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) Unreadable();
    const std::string_view key = line.substr(0, blank);
    const auto entry = std::find_if(kTrailerKeys.begin(), kTrailerKeys.end(),
                                    [key](const TrailerKey& k) { return k.key == key; });
    if (entry == kTrailerKeys.end()) Unreadable();
    // The value is everything after the first blank: "node-id 1 R1" hands "1 R1" to ReadNodeId. An
    // empty line has no blank and has failed above.
    entry->read(line.substr(blank + 1), net);
}

}  // namespace

std::string DesignTrailerText(const Network& net) {
    TrailerLines lines;
    for (const TrailerKey& key : kTrailerKeys)
        key.write(key.key, net, lines);
    if (lines.Text().empty()) return {};
    return std::string(kMarker) + " " + std::to_string(kVersion) + "\r\n" + lines.Text() +
           std::string(kEndLine) + "\r\n";
}

void ReadDesignTrailer(std::string_view rest, Network& net) {
    // Set before the marker is looked for, so that a file without a trailer also clears what the
    // network held before.
    net.pipeLengths = PipeLengths::FromPlan;
    net.ids = ItemIds{};
    net.limits = DesignLimits{};
    // The text begins right after the last number, with the blank and line end that follow it.
    const std::size_t start = rest.find_first_not_of(" ,\r\n");
    if (start == std::string_view::npos || !rest.substr(start).starts_with(kMarker)) return;
    LineScanner lines(rest.substr(start));
    ReadMarker(lines.Next());
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Next();
        // Whatever follows the end line is not read.
        if (line == kEndLine) return;
        ReadKeyLine(line, net);
    }
    Unreadable();  // no end line: the trailer was cut short
}

}  // namespace pna
