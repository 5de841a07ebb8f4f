/*
 * Gathers report bytes in memory and hands them to the pending file in blocks; only Close commits
 * them.
 */
#include "reports/file_lines.hpp"

#include "model/run_time_error.hpp"

namespace pna {

FileLines::FileLines(const std::string& path, bool append)
    : LineWriter(false), file_(StartFile(path, append)) {}

void FileLines::Close() {
    if (!file_) return;
    file_->Write(held_);
    held_.clear();
    // The held tail must be written before this, or the report would lose its end.
    file_->Commit();
    file_.reset();
}

void FileLines::Abandon() noexcept {
    file_.reset();
    held_.clear();
}

void FileLines::Emit(std::string_view bytes) {
    if (!file_) throw RunTimeError(BadFileNumber);
    held_ += bytes;
    if (held_.size() < FlushAt) return;
    file_->Write(held_);
    held_.clear();
}

}  // namespace pna
