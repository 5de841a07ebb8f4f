#include "designfile/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "model/exit_cleanup.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

[[noreturn]] void FailWithErrno() {
    throw RunTimeError(ErrorCodeFromErrno(errno));
}

// A file name the system can take at all: not empty and without a NUL inside.
void CheckName(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) throw RunTimeError(BadFileName);
}

// The file a save really writes: the target of a symbolic link, else the path.
std::string WrittenPath(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// A file descriptor that is closed on every way out.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports a failure of the close: some file systems tell of a full
    // disk only here.
    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) FailWithErrno();
    }

  private:
    int fd_;
};

// A new file beside the target, removed again unless it was renamed into place,
// and removed by the exit cleanup should a signal end the program meanwhile.
class TemporaryFile {
  public:
    // In the target's directory a rename cannot cross devices. A short name of its
    // own keeps a long target name from failing here first; its random part keeps
    // leftovers of earlier runs from ever standing in the way.
    explicit TemporaryFile(const std::string& target)
        : file_(Create(std::filesystem::path(target).parent_path(), path_)),
          slot_(RememberTemporaryFile(path_.c_str())) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!renamed_) ::unlink(path_.c_str());
        ForgetTemporaryFile(slot_);
    }

    void SetMode(mode_t mode) {
        if (::fchmod(file_.get(), mode) != 0) FailWithErrno();
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) FailWithErrno();
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Only a file that is wholly written (and on disk, when synced) takes the
    // target's place.
    void RenameTo(const std::string& target, Durability durability) {
        if (durability == Durability::Synced && ::fsync(file_.get()) != 0) FailWithErrno();
        file_.Close();
        // A cached file renamed over an old one would make ext4 write it out
        // there and then (auto_da_alloc), milliseconds a time: the old one goes first.
        if (durability == Durability::Cached) ::unlink(target.c_str());
        if (::rename(path_.c_str(), target.c_str()) != 0) FailWithErrno();
        renamed_ = true;
    }

  private:
    static int Create(const std::filesystem::path& dir, std::string& path) {
        std::string name = (dir / ".pna-save-XXXXXX").string();
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            // Creating a file, a missing directory is "path not found".
            if (errno == ENOENT) throw RunTimeError(PathNotFound);
            FailWithErrno();
        }
        path = name;
        return fd;
    }

    std::string path_;  // declared before file_: Create fills it
    FileHandle file_;
    int slot_;
    bool renamed_ = false;
};

// The mode a file created now gets: 0666 less the umask (mkostemp gives 0600).
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability) {
    CheckName(path);
    const std::string target = WrittenPath(path);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) throw RunTimeError(PathFileAccessError);
    if (replacing && ::access(target.c_str(), W_OK) != 0) FailWithErrno();
    TemporaryFile temporary(target);
    temporary.SetMode(replacing ? old.st_mode & 07777 : NewFileMode());
    temporary.Write(bytes);
    temporary.RenameTo(target, durability);
}

std::string ReadWholeFile(const std::string& path, std::size_t largest) {
    CheckName(path);
    FileHandle handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (handle.get() < 0) FailWithErrno();
    struct stat info {};
    if (::fstat(handle.get(), &info) != 0) FailWithErrno();
    if (!S_ISREG(info.st_mode)) throw RunTimeError(PathFileAccessError);
    if (static_cast<std::size_t>(info.st_size) > largest) throw RunTimeError(DeviceIoError);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(handle.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) FailWithErrno();
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > largest) throw RunTimeError(DeviceIoError);
    }
}

}  // namespace pna
