#pragma once
// Whole files at a time, with failures as run-time errors carrying their codes.

#include <string>
#include <string_view>

namespace pna {

// Writes the bytes to a new file beside the target and renames it into place only
// when all of it is on disk, so a failure leaves an old file of that name as it was
// and no new file behind. A symbolic link is followed, and a replaced file keeps its
// permissions; a read-only file is refused as it would be if written in place.
void ReplaceFile(const std::string& path, std::string_view bytes);

// The content of an ordinary file.
std::string ReadWholeFile(const std::string& path);

}  // namespace pna
