#include "designfile/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/run_time_error.hpp"
#include "safefile/file_handle.hpp"

namespace pna {

std::string ReadWholeFile(const std::string& path, std::size_t largest) {
    CheckFileName(path);
    // Without waiting: a pipe of that name would hold the open until a writer came.
    FileHandle handle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
