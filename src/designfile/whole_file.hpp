#pragma once
// Whole files at a time, with failures as run-time errors carrying their codes.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace pna {

// Whether a replaced file must be on the disk itself before it takes its name (a
// saved design, which a power cut must not lose), or may still sit in the system's
// cache (a report that can be made again, written where speed matters). A cached
// file takes the old one's place by removing it first: a failure of that very
// last step leaves neither.
enum class Durability { Synced, Cached };

// Writes the bytes to a new file beside the target and renames it into place only
// when all of it is written, so a failure leaves an old file of that name as it was
// and no new file behind. A symbolic link is followed, and a replaced file keeps its
// permissions; a read-only file is refused as it would be if written in place.
void ReplaceFile(const std::string& path, std::string_view bytes,
                 Durability durability = Durability::Synced);

// The content of an ordinary file; one larger than `largest` bytes fails with code
// 57 before anything is read.
std::string ReadWholeFile(const std::string& path,
                          std::size_t largest = std::numeric_limits<std::size_t>::max());

}  // namespace pna
