/*
 * Writes the network to a design file and reads one back, recording the absolute path in the run's
 * state either way. Saving lets its exceptions pass to the caller, while retrieving turns a
 * RunTimeError into an alert and ends before the unit system is applied.
 */
#include "files/design_commands.hpp"

#include <filesystem>

#include "designfile/design_file.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"
#include "ui/file_dialogs.hpp"

namespace pna {

namespace {

// The picture of the network is written beside the design, wherever the
// current directory is by then.
std::string AbsolutePath(const std::string& path) {
    // The error code overload keeps a failed lookup from throwing; the path is then recorded as
    // given.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

}  // namespace

void SaveDesign(App& app) {
    const std::string typed = AskFileName(app);
    if (typed.empty()) return;
    const std::string path = NameWithExtension(typed, ".pna");
    SaveDesignFile(path, app.net);
    // This comes after the write, so a save that throws leaves the earlier path recorded.
    app.run.LastDesignFile = AbsolutePath(path);
}

void RetrieveDesign(App& app) {
    try {
        const std::string path = ChooseFile(app, "*.pna");
        if (!path.empty()) {
            LoadDesignFile(path, app.net);
            app.run.LastDesignFile = AbsolutePath(path);
        }
    } catch (const RunTimeError&) {
        app.tk.ShowAlert({"A problem occurred while loading your input file.", kOneLineFrame});
        return;
    }
    ApplyUnitSystem(app.net);
}

}  // namespace pna
