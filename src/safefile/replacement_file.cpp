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

// Puts the new file in the old one's place without ever leaving the name empty.
// An exchange leaves the old file under the temporary name, for removal then;
// unlike a rename over it, it makes ext4 write nothing out there and then
// (auto_da_alloc), milliseconds a time that a cached report need not pay. With
// no old file, or where the file system knows no exchange, a rename over.
void SwapIntoPlace(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        ::unlink(temporary.c_str());
        return;
    }
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) FailWithErrno();
    if (::rename(temporary.c_str(), target.c_str()) != 0) FailWithErrno();
}

// The file at the name that the new one replaces, looked at without following a
// link: none (or a link), or a regular file whose permissions the new one keeps.
struct OldFile {
    bool exists = false;
    mode_t mode = 0;
};

OldFile FileAtName(const std::string& path) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0 || S_ISLNK(seen.st_mode)) return {};
    // A directory, a device or a pipe of that name is no file a rename may replace.
    if (!S_ISREG(seen.st_mode)) throw RunTimeError(PathFileAccessError);
    return {true, static_cast<mode_t>(seen.st_mode & 07777)};
}

// A read-only file of the user's own is refused as writing it in place would
// be. A file gone meanwhile is no refusal: the rename alone decides then.
void CheckWritableInPlace(const std::string& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        FailWithErrno();
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& path, Replacing how) : how_(how) {
    CheckFileName(path);
    // A report's name is replaced itself, whatever is there, as a rename does.
    const bool followed = how.link == LinkAtName::Followed;
    target_ = followed ? WrittenPath(path) : path;
    const OldFile old = FileAtName(target_);
    if (old.exists && followed) CheckWritableInPlace(target_);
    {
        const EndingSignalsHeld held;
        file_.Adopt(CreateBeside(target_, temporary_.path));
        temporary_.cleanupSlot = RememberTemporaryFile(temporary_.path.c_str());
    }
    if (::fchmod(file_.get(), old.exists ? old.mode : NewFileMode()) != 0) FailWithErrno();
}

ReplacementFile::TemporaryName::~TemporaryName() {
    if (!renamed && !path.empty()) ::unlink(path.c_str());
    ForgetTemporaryFile(cleanupSlot);
}

void ReplacementFile::Write(std::string_view bytes) {
    file_.WriteAll(bytes);
}

void ReplacementFile::Commit() {
    if (how_.durability == Durability::Synced) {
        file_.SyncAndClose();
        if (::rename(temporary_.path.c_str(), target_.c_str()) != 0) FailWithErrno();
    } else {
        file_.Close();
        SwapIntoPlace(temporary_.path, target_);
    }
    temporary_.renamed = true;
}

void ReplaceFile(const std::string& path, std::string_view bytes, Replacing how) {
    ReplacementFile file(path, how);
    file.Write(bytes);
    file.Commit();
}

}  // namespace pna
