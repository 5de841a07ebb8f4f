#pragma once
// A file added to at its end and cut back to the length it had when anything
// fails, a fatal signal included: it is then as it was before, and a file the
// append created is removed again.

#include <string>
#include <string_view>

#include "safefile/file_handle.hpp"
#include "safefile/pending_file.hpp"

namespace pna {

class AppendedFile : public PendingFile {
  public:
    // Opens the file at its end, creating it when it is missing (a missing
    // directory is code 76); a symbolic link at the name is code 75.
    explicit AppendedFile(const std::string& path);
    AppendedFile(const AppendedFile&) = delete;
    AppendedFile& operator=(const AppendedFile&) = delete;
    // Cuts the file back unless the append was committed.
    ~AppendedFile() override;

    void Write(std::string_view bytes) override;
    // Ends the append with all of it on disk.
    void Commit() override;

  private:
    std::string path_;
    FileHandle file_;
    long long oldLength_ = 0;
    bool created_ = false;
    bool committed_ = false;
    int cleanupSlot_ = -1;
};

}  // namespace pna
