/*
 * Writes report bytes to a file that is open from construction until Close or Abandon.
 */
#include "reportwriters/file_lines.hpp"

#include <cerrno>

#include "model/run_time_error.hpp"

namespace pna {

namespace {

[[noreturn]] void ThrowFileError() {
    throw RunTimeError(ErrorCodeFromErrno(errno));
}

}  // namespace

FileLines::FileLines(const std::string& path, bool append) : LineWriter(false) {
    // Binary mode keeps the CR LF bytes as written, with no translation of line ends.
    file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
    // Both modes create a missing file, so a missing directory is "path not found".
    if (!file_ && errno == ENOENT) throw RunTimeError(PathNotFound);
    if (!file_) ThrowFileError();
}

void FileLines::Close() {
    std::FILE* file = file_;
    // Cleared first, because the stream is gone even when fclose fails and must not be closed
    // again by the destructor. Buffered bytes may fail only at this point.
    file_ = nullptr;
    if (file && std::fclose(file) != 0) ThrowFileError();
}

void FileLines::Abandon() noexcept {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void FileLines::Emit(std::string_view bytes) {
    if (!file_) throw RunTimeError(BadFileNumber);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ThrowFileError();
}

}  // namespace pna
