/*
 * Cuts the alert at each bar from the front, trims the piece and appends it to the result.
 */
#include "batch/alert_text.hpp"

namespace pna {
namespace {

std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PlainAlertText(std::string_view alert) {
    std::string plain;
    while (!alert.empty()) {
        const std::size_t bar = alert.find('|');
        const std::string_view line = Trimmed(alert.substr(0, bar));
        if (!line.empty()) plain.append(plain.empty() ? "" : " ").append(line);
        // The last piece has no bar after it, so the whole view is dropped and the loop ends.
        alert.remove_prefix(bar == std::string_view::npos ? alert.size() : bar + 1);
    }
    return plain;
}

}  // namespace pna
