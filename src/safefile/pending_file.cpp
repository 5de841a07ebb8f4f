#include "safefile/pending_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "safefile/appended_file.hpp"
#include "safefile/file_handle.hpp"
#include "safefile/replacement_file.hpp"

namespace pna {

namespace {

// A device or a pipe: nothing to keep, written as it is opened.
class DeviceFile : public PendingFile {
  public:
    DeviceFile(const std::string& path, bool append)
        : file_(::open(path.c_str(), O_WRONLY | (append ? O_APPEND : 0) | O_CLOEXEC)) {
        if (!file_.IsOpen()) FailWithErrno();
    }
    void Write(std::string_view bytes) override { file_.WriteAll(bytes); }
    void Commit() override { file_.Close(); }

  private:
    FileHandle file_;
};

}  // namespace

std::unique_ptr<PendingFile> StartFile(const std::string& path, bool append) {
    CheckFileName(path);
    struct stat target {};
    const bool device =
        ::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode);
    if (device) return std::make_unique<DeviceFile>(path, append);
    if (append) return std::make_unique<AppendedFile>(path);
    return std::make_unique<ReplacementFile>(path);
}

}  // namespace pna
