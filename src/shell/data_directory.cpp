/*
 * Chooses the data directory by what is on the disk; a lookup that fails counts as not found.
 */
#include "shell/data_directory.hpp"

#include <filesystem>
#include <system_error>

namespace pna {

std::string DataDirectory(const std::string& programDirectory) {
    namespace fs = std::filesystem;
    const fs::path beside(programDirectory);
    std::error_code error;
    if (fs::is_regular_file(beside / "pnahelp.hlp", error)) return programDirectory;
    // A program in /usr/bin looks in /usr/share/pna.
    const fs::path shared = beside.parent_path() / "share" / "pna";
    if (fs::is_directory(shared, error)) return shared.string();
    return programDirectory;
}

}  // namespace pna
