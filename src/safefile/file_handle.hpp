#pragma once
// A file descriptor that is closed on every way out, and the run-time error of
// a failed file call.

#include <string>
#include <string_view>

namespace pna {

// Throws the run-time error of errno (missing file 53, permission 70, disk full 61, ...).
[[noreturn]] void FailWithErrno();

// A file name the system can take at all: not empty and without a NUL inside;
// otherwise code 64.
void CheckFileName(const std::string& path);

class FileHandle {
  public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int get() const { return fd_; }
    // Takes the descriptor, closing the one held before.
    void Adopt(int fd);
    bool IsOpen() const { return fd_ >= 0; }
    // Writes all the bytes; a failure -> its error code.
    void WriteAll(std::string_view bytes);
    // Closes the file and reports a failure of the close.
    void Close();
    // Flushes the file to the disk and closes it, and reports a failure of
    // either: some file systems tell of a full disk only here.
    void SyncAndClose();

  private:
    int fd_;
};

}  // namespace pna
