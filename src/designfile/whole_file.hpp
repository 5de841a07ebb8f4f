#pragma once
// Whole files at a time, with failures as run-time errors carrying their codes.
// Writing one is ReplaceFile of the safe files, declared with it here too.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "safefile/replacement_file.hpp"

namespace pna {

// The content of an ordinary file; one larger than `largest` bytes fails with code
// 57 before anything is read, anything else of that name (a directory, a device,
// a pipe) with code 75 at once.
std::string ReadWholeFile(const std::string& path,
                          std::size_t largest = std::numeric_limits<std::size_t>::max());

}  // namespace pna
