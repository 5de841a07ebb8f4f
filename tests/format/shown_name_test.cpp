/*
 * Checks how file names are made fit for display: EscapedName treats a whole path, and ShownName
 * gives the same escapes for the part after the last slash, which is empty if the path ends in
 * one.
 */
#include "format/shown_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pna {
namespace {

TEST(ShownName, ControlCharactersAreEscapedAndTheFolderLeftOut) {
    struct Case {
        std::string path;
        const char* escaped;  // EscapedName of the whole path
        const char* shown;    // ShownName: the file's name only
    };
    // Newline, tab and return get letter escapes and other control characters two hex digits.
    // Backslashes are doubled, so a real one can't be mistaken for an escape, and UTF-8 bytes pass
    // unchanged. The explicit length 8 keeps the text behind the embedded null.
    const Case cases[] = {
        {"net.inp", "net.inp", "net.inp"},
        {"/some/where/net.inp", "/some/where/net.inp", "net.inp"},
        {"rel/dir/two loops.pna", "rel/dir/two loops.pna", "two loops.pna"},
        {"a\nb.inp", "a\\nb.inp", "a\\nb.inp"},
        {"tab\there\r.inp", "tab\\there\\r.inp", "tab\\there\\r.inp"},
        {"\033[2J.inp", "\\x1b[2J.inp", "\\x1b[2J.inp"},
        {std::string("nul\0.inp", 8), "nul\\x00.inp", "nul\\x00.inp"},
        {"bell\a\x1f.inp", "bell\\x07\\x1f.inp", "bell\\x07\\x1f.inp"},
        {"del\x7f.inp", "del\\x7f.inp", "del\\x7f.inp"},
        {"back\\slash.inp", "back\\\\slash.inp", "back\\\\slash.inp"},
        {"dir\n/r\xc3\xa9seau \xe6\xb0\xb4.inp", "dir\\n/r\xc3\xa9seau \xe6\xb0\xb4.inp",
         "r\xc3\xa9seau \xe6\xb0\xb4.inp"},
        {"/only/a/folder/", "/only/a/folder/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapedName(c.path), c.escaped) << c.path;
        EXPECT_EQ(ShownName(c.path), c.shown) << c.path;
    }
}

}  // namespace
}  // namespace pna
