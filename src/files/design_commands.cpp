#include "files/design_commands.hpp"

#include "designfile/design_file.hpp"
#include "files/file_dialogs.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"

namespace pna {

void SaveDesign(App& app) {
    const std::string typed = AskFileName(app);
    if (typed.empty()) return;
    SaveDesignFile(NameWithExtension(typed, ".pna"), app.net);
}

void RetrieveDesign(App& app) {
    try {
        const std::string path = ChooseFile(app, "*.pna");
        if (!path.empty()) LoadDesignFile(path, app.net);
    } catch (const RunTimeError&) {
        app.tk.ShowAlert(4, "A problem occurred while loading your input file.", 9, 10, 11, 70, "",
                         "", "");
        return;
    }
    ApplyUnitSystem(app.net);
}

}  // namespace pna
