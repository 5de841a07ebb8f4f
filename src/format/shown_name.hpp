#pragma once
// A file name as a message shows it: on standard error or in an alert, one line
// of plain text whatever bytes the name holds.

#include <string>
#include <string_view>

namespace pna {

// The name with a control character (a line end, an escape that would drive the
// reader's terminal) as \n, \t, \r or \xHH and a backslash doubled; every other
// byte, UTF-8 included, as it is.
std::string EscapedName(std::string_view name);

// The file's name without its folder, escaped as above.
std::string ShownName(const std::string& path);

}  // namespace pna
