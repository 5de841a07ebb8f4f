#pragma once
// Words that may come in either case (EPANET's keywords, a file's ending),
// compared by their upper-case text.

#include <cctype>
#include <string>
#include <string_view>

namespace pna {

// The text with each letter in upper case, byte by byte.
inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace pna
