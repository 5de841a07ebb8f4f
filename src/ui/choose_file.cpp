#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "model/run_time_error.hpp"
#include "ui/dialogs.hpp"
#include "ui/file_dialogs.hpp"

namespace pna {

namespace fs = std::filesystem;

namespace {

// Puts the directory that was current back whichever way the dialog ends.
class CurrentDirectoryRestorer {
  public:
    explicit CurrentDirectoryRestorer(fs::path directory) : directory_(std::move(directory)) {}
    ~CurrentDirectoryRestorer() {
        std::error_code ignored;
        fs::current_path(directory_, ignored);
    }
    CurrentDirectoryRestorer(const CurrentDirectoryRestorer&) = delete;
    CurrentDirectoryRestorer& operator=(const CurrentDirectoryRestorer&) = delete;

  private:
    fs::path directory_;
};

[[noreturn]] void Fail(const std::error_code& error) {
    throw RunTimeError(ErrorCodeFromErrno(error.value()));
}

std::string WithSlash(std::string directory) {
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory;
}

// A typed search directory becomes the current one; it must be absolute.
void EnterSearchDirectory(const std::string& directory) {
    if (directory.empty() || directory.front() != '/') throw RunTimeError(PathNotFound);
    std::error_code error;
    fs::current_path(WithSlash(directory), error);
    if (error) Fail(error);
}

// Closes a directory stream on every way out.
struct DirectoryCloser {
    void operator()(DIR* stream) const { closedir(stream); }
};

// The regular, non-hidden files of the current directory whose names match the
// pattern, whatever their case, sorted by name. Read with opendir: the
// directory iterator of the library allocates inside noexcept code, so an
// allocation failing there would end the program instead of failing the dialog.
std::vector<std::string> MatchingFiles(std::string_view pattern) {
    const std::string wildcard(pattern);
    std::vector<std::string> names;
    const std::unique_ptr<DIR, DirectoryCloser> stream(opendir("."));
    if (!stream) throw RunTimeError(ErrorCodeFromErrno(errno));
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(stream.get());
        if (entry == nullptr) break;
        struct stat info {};
        if (entry->d_name[0] == '.' || stat(entry->d_name, &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (fnmatch(wildcard.c_str(), entry->d_name, FNM_CASEFOLD) == 0)
            names.emplace_back(entry->d_name);
    }
    if (errno != 0) throw RunTimeError(ErrorCodeFromErrno(errno));
    std::sort(names.begin(), names.end());
    return names;
}

// Steps 2 to 4 of the dialog; result is set as soon as a file is chosen.
void ChooseInDirectory(App& app, const std::string& start, std::string_view pattern,
                       std::string& result) {
    Toolkit& tk = app.tk;
    const std::string directory = AskText(app, start, "Enter Search Directory");
    if (directory != start) EnterSearchDirectory(directory);
    const std::vector<std::string> names = MatchingFiles(pattern);
    if (names.empty()) {
        tk.ShowAlert(
            {"No match to your file specification could be found.", {10, 10, 12, 70}, {"OK"}});
        return;
    }
    const int chosen = tk.ShowListBox(names, static_cast<int>(names.size()));
    if (chosen == 0) {
        tk.ShowAlert({"You selected CANCEL", {10, 25, 12, 55}, {"OK"}});
        return;
    }
    result = WithSlash(directory) + names[static_cast<size_t>(chosen - 1)];
    tk.ShowAlert({"You selected " + result, {10, 5, 12, 75}, {"OK"}});
}

}  // namespace

std::string ChooseFile(App& app, std::string_view pattern) {
    std::error_code error;
    const fs::path start = fs::current_path(error);
    if (error) ShowDirectoryGone(app);
    CurrentDirectoryRestorer restorer(start);
    std::string result;
    try {
        ChooseInDirectory(app, start.string(), pattern, result);
    } catch (const RunTimeError&) {
        // Every failure of the dialog ends in what was chosen so far, silently.
    }
    return result;
}

}  // namespace pna
