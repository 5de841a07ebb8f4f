#include "safefile/replacement_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "model/exit_cleanup.hpp"
#include "model/run_time_error.hpp"

namespace pna {

namespace {

// The file a save really writes: the target of a symbolic link, else the path.
std::string WrittenPath(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// The mode a file created now gets: 0666 less the umask (mkostemp gives 0600).
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new file of a name of its own in the target's directory, where a rename
// cannot cross devices. A short name keeps a long target name from failing here
// first; its random part keeps leftovers of earlier runs from ever standing in
// the way.
int CreateBeside(const std::string& target, std::string& temporary) {
    temporary = (std::filesystem::path(target).parent_path() / ".pna-save-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd >= 0) return fd;
    temporary.clear();
    // Creating a file, a missing directory is "path not found".
    if (errno == ENOENT) throw RunTimeError(PathNotFound);
    FailWithErrno();
}

// Renames the new file onto the target by way of free names only. A file renamed
// over an old one makes ext4 write it out there and then (auto_da_alloc),
// milliseconds a time, which a cached report need not pay: the old file steps
// aside under a name of its own, the new one takes the name, and the old one
// goes only then. Should the second step fail, the old file is put back.
void RenameOntoFreeName(const std::string& temporary, const std::string& target) {
    std::string aside;
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = temporary + "-old" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            break;
        if (errno == ENOENT) {  // no old file: nothing to step aside
            aside.clear();
            break;
        }
        if (errno != EEXIST) FailWithErrno();
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int err = errno;
        if (!aside.empty()) ::rename(aside.c_str(), target.c_str());
        throw RunTimeError(ErrorCodeFromErrno(err));
    }
    if (!aside.empty()) ::unlink(aside.c_str());
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& path, Durability durability)
    : durability_(durability) {
    CheckFileName(path);
    target_ = WrittenPath(path);
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    // A directory, a device or a pipe of that name is no file a rename may replace.
    if (replacing && !S_ISREG(old.st_mode)) throw RunTimeError(PathFileAccessError);
    if (replacing && ::access(target_.c_str(), W_OK) != 0) FailWithErrno();
    file_.Adopt(CreateBeside(target_, temporary_.path));
    temporary_.cleanupSlot = RememberTemporaryFile(temporary_.path.c_str());
    if (::fchmod(file_.get(), replacing ? old.st_mode & 07777 : NewFileMode()) != 0)
        FailWithErrno();
}

ReplacementFile::TemporaryName::~TemporaryName() {
    if (!renamed && !path.empty()) ::unlink(path.c_str());
    ForgetTemporaryFile(cleanupSlot);
}

void ReplacementFile::Write(std::string_view bytes) {
    file_.WriteAll(bytes);
}

void ReplacementFile::Commit() {
    if (durability_ == Durability::Synced) {
        file_.SyncAndClose();
        if (::rename(temporary_.path.c_str(), target_.c_str()) != 0) FailWithErrno();
    } else {
        file_.Close();
        RenameOntoFreeName(temporary_.path, target_);
    }
    temporary_.renamed = true;
}

void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability) {
    ReplacementFile file(path, durability);
    file.Write(bytes);
    file.Commit();
}

}  // namespace pna
