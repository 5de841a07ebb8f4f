/*
 * Carries one descriptor from opening to close, turning a failed write, flush or explicit close
 * into an error thrown from errno.
 */
#include "safefile/file_handle.hpp"

#include <unistd.h>

#include <cerrno>

#include "model/run_time_error.hpp"

namespace pna {

void FailWithErrno() {
    throw RunTimeError(ErrorCodeFromErrno(errno));
}

void CheckFileName(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) throw RunTimeError(BadFileName);
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

void FileHandle::Adopt(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

void FileHandle::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) FailWithErrno();
        // A write may take only part of the bytes: 4 taken of 10 leave 6 for the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void FileHandle::Close() {
    const int fd = fd_;
    // Cleared before the close, so that the destructor does not close the same number again when
    // this close fails and throws.
    fd_ = -1;
    if (::close(fd) != 0) FailWithErrno();
}

void FileHandle::SyncAndClose() {
    if (::fsync(fd_) != 0) FailWithErrno();
    Close();
}

}  // namespace pna
