#pragma once
// A report file: lines without a width limit, each ended by CR LF. A new file
// is written beside an old one of its name and takes its place only when it is
// complete; an append is cut back to the old length when it fails. So a report
// that fails, or is abandoned, leaves the file of that name as it was.

#include <memory>
#include <string>

#include "reports/line_writer.hpp"
#include "safefile/pending_file.hpp"

namespace pna {

class FileLines : public LineWriter {
  public:
    // Starts the file (append: adds to its end); failures -> their file error code.
    FileLines(const std::string& path, bool append);
    ~FileLines() override { Abandon(); }

    // Puts the whole report in place; a write the disk did not take -> its
    // error code, the file of that name as it was.
    void Close() override;
    // Drops what was written: the file of that name is as it was.
    void Abandon() noexcept override;

  protected:
    void Emit(std::string_view bytes) override;

  private:
    static constexpr std::size_t FlushAt = 65536;  // bytes held before they are written

    std::unique_ptr<PendingFile> file_;
    std::string held_;
};

}  // namespace pna
