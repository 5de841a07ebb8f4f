#include "output/text_form.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

#include "designfile/whole_file.hpp"
#include "output/destination.hpp"
#include "ui/main_screen.hpp"

namespace pna {

namespace {

// The screen stops whenever the line counter, started at 1, reaches a multiple of this.
constexpr int kScreenPause = 20;
// Far beyond a form of a few pages: a larger file is no form (code 57).
constexpr std::size_t kLargestTextForm = 1 << 20;

// The form's text: the file in the current directory, else the installed copy.
std::string ReadTextForm(const App& app, const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path installed = std::filesystem::path(app.installDirectory) / fileName;
    const bool local = std::filesystem::exists(fileName, error);
    if (!local && !app.installDirectory.empty() && std::filesystem::exists(installed, error))
        return ReadWholeFile(installed.string(), kLargestTextForm);
    return ReadWholeFile(fileName, kLargestTextForm);
}

// The lines of a text without their line ends (CR LF or LF).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

void PrintTextForm(App& app, const std::string& fileName) {
    const int destination = ChooseDestination(app);
    if (destination == DestinationNone) return;
    ReportChannel& report = app.report;
    report.ClearScreen();
    const std::string text = ReadTextForm(app, fileName);
    int counter = 1;
    for (std::string_view line : SplitLines(text)) {
        report.Text(line);
        report.EndLine();
        ++counter;
        if (counter % kScreenPause == 0) report.WaitKey();
    }
    report.WaitKey();
    if (destination == DestinationPrinter) report.FormFeedLine();
    report.Close();
}

void PrintOrderForm(App& app) {
    PrintTextForm(app, "ORDER.FRM");
    RedrawMainScreen(app);
}

void PrintAboutForm(App& app) {
    PrintTextForm(app, "ABOUT.FRM");
    RedrawMainScreen(app);
}

void SendFormFeedToPrinter(App& app) {
    app.report.OpenPrinter(*app.printer);
    app.report.FormFeedLine();
    app.report.Close();
}

}  // namespace pna
