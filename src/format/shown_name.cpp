/*
 * Turns a name into one printable line, byte by byte: a small table of named escapes is tried
 * first, then the test for a control code, and what is left is copied. ShownName cuts the folder
 * off before it escapes, so a doubled backslash cannot be taken for a path separator.
 */
#include "format/shown_name.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

namespace pna {

std::string EscapedName(std::string_view name) {
    static constexpr std::pair<char, std::string_view> kNamed[] = {
        {'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and caught by the test below
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                        [c](const auto& entry) { return entry.first == c; });
        if (named != std::end(kNamed)) {
            shown += named->second;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Byte 0x1b becomes \x1b: the high half is 1, the low half 11, which is 'b'.
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ShownName(const std::string& path) {
    return EscapedName(std::filesystem::path(path).filename().string());
}

}  // namespace pna
