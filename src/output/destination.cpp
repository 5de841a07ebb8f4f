/*
 * Turns the user's choice of screen, printer, new file or append into an open report channel and
 * returns the matching code. The path of the last new file is kept in app.run, where a later
 * append reads it.
 */
#include "output/destination.hpp"

#include <filesystem>
#include <vector>

#include "ui/dialogs.hpp"
#include "ui/file_dialogs.hpp"

namespace pna {

namespace {

// LastOutputFile before any "New Output File" of the run.
constexpr std::string_view kNoOutputFile = ".prn";

void ShowDestinationAlert(App& app, const std::string& text) {
    app.tk.ShowAlert({text, MessageFrameTo(16)});
}

int OpenScreen(App& app) {
    Console& console = app.tk.console();
    app.tk.HideMouse();
    app.report.OpenScreen(console);
    console.Cls();
    console.Locate(3, 1);
    return DestinationScreen;
}

int OpenNewFile(App& app) {
    const std::string typed = AskFileName(app);
    // An empty name ends the choice with nothing opened, and LastOutputFile keeps its earlier
    // value.
    if (typed.empty()) return DestinationNone;
    const std::string name = NameWithExtension(typed, kNoOutputFile);
    app.report.OpenFile(name, false);
    // Stored as an absolute path, so a later append reaches this same file even if the current
    // directory has changed by then.
    app.run.LastOutputFile = std::filesystem::absolute(name).string();
    return DestinationNewFile;
}

int OpenAppendFile(App& app) {
    if (app.run.LastOutputFile == kNoOutputFile) {
        ShowDestinationAlert(app, "You have never opened an new output file.");
        return DestinationNone;
    }
    ShowDestinationAlert(app, "Data will be appended to|" + app.run.LastOutputFile);
    app.report.OpenFile(app.run.LastOutputFile, true);
    return DestinationAppendFile;
}

}  // namespace

int ChooseDestination(App& app) {
    // Runs before the question, so it takes effect even when the user then cancels.
    app.report.Abandon();
    const std::vector<std::string> entries = {"Screen", "Printer", "New Output File",
                                              "Append to File"};
    // The chosen entry's number is compared directly with the Destination codes, so the order of
    // the entries must follow those codes.
    switch (ChooseFromList(app, 4, entries, "Where would like data printed?")) {
        case DestinationScreen:
            return OpenScreen(app);
        case DestinationPrinter:
            app.report.OpenPrinter(*app.printer);
            return DestinationPrinter;
        case DestinationNewFile:
            return OpenNewFile(app);
        case DestinationAppendFile:
            return OpenAppendFile(app);
        default:
            return DestinationNone;
    }
}

}  // namespace pna
