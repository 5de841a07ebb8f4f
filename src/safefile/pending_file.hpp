#pragma once
// A file being written that takes effect only once committed: what the two
// safe ways of writing a file share.

#include <memory>
#include <string>
#include <string_view>

namespace pna {

class PendingFile {
  public:
    virtual ~PendingFile() = default;
    // Adds bytes; a failure -> its error code.
    virtual void Write(std::string_view bytes) = 0;
    // Makes the written file the one of its name; a failure -> its error code,
    // and the file of that name stays as it was.
    virtual void Commit() = 0;
};

// The file a report writes: a ReplacementFile whose name is replaced itself, an
// AppendedFile (append), or for a device of that name the device itself, written
// in place; a pipe or a socket of that name is code 75.
std::unique_ptr<PendingFile> StartFile(const std::string& path, bool append);

}  // namespace pna
