#include "safefile/pending_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/run_time_error.hpp"
#include "safefile/appended_file.hpp"
#include "safefile/file_handle.hpp"
#include "safefile/replacement_file.hpp"

namespace pna {

namespace {

// A device: nothing to keep, written as it is opened. Opened without waiting
// (a device that waits for a carrier) and then written as a device is.
class DeviceFile : public PendingFile {
  public:
    DeviceFile(const std::string& path, bool append)
        : file_(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY |
                                         (append ? O_APPEND : 0) | O_CLOEXEC)) {
        if (!file_.IsOpen()) FailWithErrno();
        struct stat opened {};
        if (::fstat(file_.get(), &opened) != 0) FailWithErrno();
        if (!S_ISCHR(opened.st_mode)) throw RunTimeError(PathFileAccessError);
        const int flags = ::fcntl(file_.get(), F_GETFL);
        if (flags < 0 || ::fcntl(file_.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) FailWithErrno();
    }
    void Write(std::string_view bytes) override { file_.WriteAll(bytes); }
    void Commit() override { file_.Close(); }

  private:
    FileHandle file_;
};

}  // namespace

std::unique_ptr<PendingFile> StartFile(const std::string& path, bool append) {
    CheckFileName(path);
    // The name itself, not what a link there points to. A pipe or a socket is
    // refused: a pipe nobody reads would hold the program for good.
    struct stat target {};
    const bool present = ::lstat(path.c_str(), &target) == 0;
    if (present && (S_ISFIFO(target.st_mode) || S_ISSOCK(target.st_mode)))
        throw RunTimeError(PathFileAccessError);
    if (present && (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode)))
        return std::make_unique<DeviceFile>(path, append);
    if (append) return std::make_unique<AppendedFile>(path);
    return std::make_unique<ReplacementFile>(path, Replacing{.link = LinkAtName::Replaced});
}

}  // namespace pna
