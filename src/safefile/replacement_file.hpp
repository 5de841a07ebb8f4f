#pragma once
// A new file written beside the one it replaces and renamed into its place only
// once all of it is on disk: a failure at any step leaves an old file of that
// name as it was and no new file behind, a fatal signal included.

#include <string>
#include <string_view>

#include "safefile/file_handle.hpp"
#include "safefile/pending_file.hpp"

namespace pna {

// Whether a replaced file must be on the disk itself before it takes its name (a
// saved design, which a power cut must not lose), or may still sit in the system's
// cache (a report that can be made again, written where speed matters). Either way
// the name holds the old file or the new one, whole, at every instant.
enum class Durability { Synced, Cached };

// What a symbolic link at the name means: the file it points to is the one
// replaced (a design the user keeps elsewhere), or the link itself is (a report,
// whose directory others may share: a link planted there must not send the
// report onto some other file).
enum class LinkAtName { Followed, Replaced };

struct Replacing {
    Durability durability = Durability::Synced;
    LinkAtName link = LinkAtName::Followed;
};

class ReplacementFile : public PendingFile {
  public:
    // Starts the file that will take the path's place. A replaced file's
    // permissions are kept; a directory, device or pipe of that name is code 75,
    // a read-only file is refused as it would be if written in place, a missing
    // directory is code 76.
    explicit ReplacementFile(const std::string& path, Replacing how = {});
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void Write(std::string_view bytes) override;
    // Puts the complete file in the old one's place.
    void Commit() override;

  private:
    // The new file's name: removed again unless it took the old one's place,
    // and by the exit cleanup should a signal end the program meanwhile.
    struct TemporaryName {
        TemporaryName() = default;
        TemporaryName(const TemporaryName&) = delete;
        TemporaryName& operator=(const TemporaryName&) = delete;
        ~TemporaryName();
        std::string path;
        int cleanupSlot = -1;
        bool renamed = false;
    };

    Replacing how_;
    std::string target_;
    TemporaryName temporary_;  // before file_: the file is closed before its name goes
    FileHandle file_;
};

// The whole content at once through a ReplacementFile.
void ReplaceFile(const std::string& path, std::string_view bytes, Replacing how = {});

}  // namespace pna
