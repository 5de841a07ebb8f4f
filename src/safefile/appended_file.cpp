#include "safefile/appended_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/exit_cleanup.hpp"
#include "model/run_time_error.hpp"

namespace pna {

AppendedFile::AppendedFile(const std::string& path) : path_(path) {
    CheckFileName(path);
    const EndingSignalsHeld held;  // until the file is remembered
    struct stat old {};
    created_ = ::lstat(path.c_str(), &old) != 0;
    // Never through a symbolic link: one planted at a report's name would add
    // the report to some other file.
    file_.Adopt(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    // Creating a file, a missing directory is "path not found".
    if (!file_.IsOpen() && errno == ENOENT) throw RunTimeError(PathNotFound);
    if (!file_.IsOpen() && errno == ELOOP) throw RunTimeError(PathFileAccessError);
    if (!file_.IsOpen()) FailWithErrno();
    struct stat opened {};
    if (::fstat(file_.get(), &opened) != 0) FailWithErrno();
    oldLength_ = opened.st_size;
    cleanupSlot_ = created_ ? RememberTemporaryFile(path.c_str())
                            : RememberAppendedFile(path.c_str(), oldLength_);
}

AppendedFile::~AppendedFile() {
    if (!committed_) {
        if (created_) {
            ::unlink(path_.c_str());
        } else if (file_.IsOpen()) {
            [[maybe_unused]] const int cut = ::ftruncate(file_.get(), oldLength_);
        } else {
            [[maybe_unused]] const int cut = ::truncate(path_.c_str(), oldLength_);
        }
    }
    ForgetTemporaryFile(cleanupSlot_);
}

void AppendedFile::Write(std::string_view bytes) {
    file_.WriteAll(bytes);
}

void AppendedFile::Commit() {
    file_.SyncAndClose();
    committed_ = true;
}

}  // namespace pna
