/*
 * Moves the design in and out of ".inp" files and switches the source of the pipe lengths. Import
 * and export follow one pattern: get a path, stop if it is empty, do the work and show an
 * ImportRefusal as an alert. Their alert text goes through ShowLines, which wraps it to the frame
 * and limits its rows.
 */
#include "files/model_commands.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "interop/import_refusal.hpp"
#include "interop/inp_export.hpp"
#include "interop/inp_import.hpp"
#include "ui/file_dialogs.hpp"

namespace pna {
namespace {

// An alert's lines fit between its frame's sides; longer text breaks at blanks.
constexpr std::size_t kAlertLineWidth = 56;
// Rows of text an alert of the message frame can grow to on the 25-row screen.
constexpr int kMostAlertLines = 10;

// Appends to the lines already there, which lets ShowLines gather several paragraphs in one list.
// What is left once the text fits becomes the last line, so an empty paragraph still takes up one
// row.
void BreakInto(std::string_view text, std::vector<std::string>& lines) {
    while (text.size() > kAlertLineWidth) {
        // The search includes index 56, just past a full line, so a word that ends exactly at the
        // width stays whole: with blanks at 50 and 56 the cut is at 56.
        std::size_t cut = text.rfind(' ', kAlertLineWidth);
        if (cut == std::string_view::npos || cut == 0) cut = kAlertLineWidth;
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(std::min(text.size(), cut + 1));
    }
    lines.emplace_back(text);
}

// The lines of an alert, the text's own lines broken to fit; what passes the
// screen's room ends in "...".
void ShowLines(App& app, const std::vector<std::string>& paragraphs) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs)
        BreakInto(paragraph, lines);
    // With 12 lines the first nine stay and the tenth is replaced by "...", so the mark itself
    // counts towards the limit.
    if (lines.size() > kMostAlertLines) {
        lines.resize(kMostAlertLines);
        lines.back() = "...";
    }
    std::string text;
    for (const std::string& line : lines)
        text.append(text.empty() ? "" : "|").append(line);
    // The frame follows the number of lines left after the cut: three lines pass row1 + 6, ten
    // pass row1 + 13.
    app.tk.ShowAlert(
        {text, MessageFrameTo(kMessageFrame.row1 + static_cast<int>(lines.size()) + 3)});
}

}  // namespace

void ImportModel(App& app) {
    const std::string path = ChooseFile(app, "*.inp");
    if (path.empty()) return;
    try {
        // The file is read into a separate design, so a refusal thrown here leaves the current
        // network untouched.
        ImportedDesign design = ImportInpFile(path);
        // Both names must be copied before the move below, which replaces the network they are
        // read from.
        design.net.engineerName = app.net.engineerName;
        design.net.projectName = app.net.projectName;
        app.net = std::move(design.net);
        // Only the net member has been moved from, so the notice is still intact here.
        std::vector<std::string> notice = design.notice;
        notice.push_back(
            "Loops found from the plan and starting flows made: use <Calculate>, "
            "<Hardy Cross>.");
        ShowLines(app, notice);
    } catch (const ImportRefusal& refusal) {
        ShowLines(app, {"The file cannot be imported:", refusal.what()});
    }
}

void ExportModel(App& app) {
    const std::string typed = AskFileName(app);
    if (typed.empty()) return;
    // A name ending in a slash throws here, outside the try block, so that error goes to the
    // caller instead of the alert below.
    const std::string path = NameWithExtension(typed, ".inp");
    try {
        ExportInpFile(path, app.net);
    } catch (const ImportRefusal& refusal) {
        ShowLines(app, {"The design cannot be exported:", refusal.what()});
    }
}

void ChoosePipeLengths(App& app) {
    const bool fromPlan = app.net.pipeLengths == PipeLengths::FromPlan;
    const std::string now = fromPlan ? "from the plan" : "as entered";
    const int choice =
        app.tk.ShowAlert({"Pipe lengths: " + now +
                              "|From the plan: the distance between the end nodes|"
                              "wherever they have coordinates.|As entered: as typed or imported.",
                          kMessageFrame,
                          {"As Entered", "From the Plan"}});
    // Choices count from 1 in the order of the button labels; a result other than 1 or 2 leaves
    // the setting alone.
    if (choice == 1) app.net.pipeLengths = PipeLengths::AsEntered;
    if (choice == 2) app.net.pipeLengths = PipeLengths::FromPlan;
}

}  // namespace pna
