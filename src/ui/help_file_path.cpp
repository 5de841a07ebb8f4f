/*
 * Picks the help file by testing the configured path first and the installed copy second.
 */
#include "ui/help_file_path.hpp"

#include <filesystem>
#include <system_error>

namespace pna {

namespace {

constexpr const char* kHelpFileName = "pnahelp.hlp";

// The error_code form returns false for a missing path instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string HelpFileToShow(const App& app) {
    // An empty install directory would turn the second path into one at the root.
    if (IsFile(app.run.HelpFilePath) || app.installDirectory.empty()) return app.run.HelpFilePath;
    const std::string installed = app.installDirectory + "/" + kHelpFileName;
    return IsFile(installed) ? installed : app.run.HelpFilePath;
}

}  // namespace pna
