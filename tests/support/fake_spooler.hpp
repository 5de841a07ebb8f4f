#pragma once
// A stand-in for the print spooler: an executable "lp" script in a temporary
// directory put first on PATH for as long as the object lives.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace pna {

class FakeSpooler {
  public:
    // body: the shell commands of the script, which reads the job on its stdin.
    explicit FakeSpooler(const std::string& body) {
        const char* path = getenv("PATH");
        savedPath_ = path ? path : "";
        WriteBytes(dir_ / "lp", "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(dir_ / "lp", std::filesystem::perms(0755));
        setenv("PATH", (dir_.path().string() + ":" + savedPath_).c_str(), 1);
    }
    FakeSpooler(const FakeSpooler&) = delete;
    FakeSpooler& operator=(const FakeSpooler&) = delete;
    ~FakeSpooler() { setenv("PATH", savedPath_.c_str(), 1); }

    // A file beside the script, for the script to write into.
    std::string File(const std::string& name) const { return dir_ / name; }

  private:
    TempDir dir_;
    std::string savedPath_;
};

}  // namespace pna
