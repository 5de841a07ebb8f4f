#pragma once
// Where the program's data files (help file, order forms, examples) are found.

#include <string>

namespace pna {

// The program's own directory when the help file is beside the program (the
// build tree), else <prefix>/share/pna when the program is installed in
// <prefix>/bin, else the program's directory.
std::string DataDirectory(const std::string& programDirectory);

}  // namespace pna
