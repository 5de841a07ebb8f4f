#include <algorithm>
#include <utility>

#include "designfile/design_file.hpp"
#include "designfile/design_layout.hpp"
#include "designfile/design_trailer.hpp"
#include "designfile/number_token.hpp"
#include "designfile/whole_file.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

// The text of a design file: its first line whole, then one number token at a time.
class DesignFileScanner {
  public:
    explicit DesignFileScanner(std::string_view bytes) : rest_(bytes) {}

    // The first line, after the byte-order mark an editor may have put before it.
    std::string_view FirstLine() {
        if (rest_.starts_with(ByteOrderMark)) rest_.remove_prefix(ByteOrderMark.size());
        const std::size_t end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return line;
    }

    // The next run of characters between separators; none left -> code 62.
    std::string_view NextToken() {
        const auto start = std::find_if_not(rest_.begin(), rest_.end(), IsSeparator);
        if (start == rest_.end()) throw RunTimeError(InputPastEnd);
        const auto end = std::find_if(start, rest_.end(), IsSeparator);
        const std::string_view token(start, end);
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.begin()));
        return token;
    }

    // What follows the last token taken.
    std::string_view Rest() const { return rest_; }

  private:
    // " ,\r\n", tested directly: find_first_of searches that set anew for every byte.
    static bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string_view rest_;
};

// Stores each value of the layout as it is read.
class LayoutReader {
  public:
    explicit LayoutReader(DesignFileScanner& scanner) : scanner_(scanner) {}

    // Counts name table slots: a negative count or one beyond the table -> code 9.
    void Count(int16_t& count, int capacity) {
        const int16_t value = IntegerFromToken(scanner_.NextToken());
        if (value < 0 || value > capacity) throw RunTimeError(SubscriptOutOfRange);
        count = value;
    }
    void Integer(int16_t& value) { value = IntegerFromToken(scanner_.NextToken()); }
    void Real(float& value) { value = RealFromToken(scanner_.NextToken()); }

  private:
    DesignFileScanner& scanner_;
};

}  // namespace

void ReadDesignFile(std::string_view bytes, Network& net) {
    // Read into a copy and take it over only when the whole file was read, so that a
    // failure never leaves half the old and half the new network.
    Network scratch = net;
    DesignFileScanner scanner(bytes);
    const std::string_view firstLine = scanner.FirstLine();
    const bool metric = firstLine.starts_with('M') || firstLine.starts_with('m');
    scratch.units.UnitSystem = metric ? "Metric" : "English";
    LayoutReader reader(scanner);
    WalkDesignLayout(scratch, reader);
    ReadDesignTrailer(scanner.Rest(), scratch);
    net = std::move(scratch);
}

void LoadDesignFile(const std::string& path, Network& net) {
    ReadDesignFile(ReadWholeFile(path, MaxDesignFileBytes), net);
}

}  // namespace pna
