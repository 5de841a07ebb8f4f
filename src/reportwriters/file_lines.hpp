#pragma once
// A report file: lines without a width limit, each ended by CR LF.

#include <cstdio>
#include <string>

#include "reportwriters/line_writer.hpp"

namespace pna {

class FileLines : public LineWriter {
  public:
    // Creates the file (append: adds to its end); failures -> their file error code.
    FileLines(const std::string& path, bool append);
    ~FileLines() override { Abandon(); }

    // Closes the file; a write the disk did not take -> its error code.
    void Close() override;
    void Abandon() noexcept override;

  protected:
    void Emit(std::string_view bytes) override;

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace pna
