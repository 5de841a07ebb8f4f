#include "output/network_plot.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "designfile/whole_file.hpp"
#include "graphics/frame_graphics.hpp"
#include "graphics/network_plot_drawing.hpp"
#include "graphics/picture_encoders.hpp"
#include "hydraulics/pipe_lengths.hpp"
#include "picture/picture_loader.hpp"
#include "toolkit/graphics_display.hpp"
#include "ui/analysis_screen.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

constexpr int kAlertTop = kMessageFrame.row1;
constexpr int kAlertLeft = kMessageFrame.col1;
constexpr int kAlertRight = kMessageFrame.col2;
constexpr size_t kAlertWidth = kAlertRight - kAlertLeft + 1;
enum OverwriteAnswer : int { WriteOver = 1 };
constexpr const char* kNoExtentText =
    "The network cannot be drawn: the X and Y|"
    "coordinates of the pipes' end nodes|"
    "span no width or no height.|"
    "Spread the nodes over the plan and try again.";

// NAME.png or NAME.svg beside the design last saved or retrieved, else
// network.png or network.svg in the directory the program started in.
std::string PicturePath(const App& app, const char* extension) {
    const std::filesystem::path design = app.run.LastDesignFile.empty()
                                             ? std::filesystem::path(app.startDirectory) / "network"
                                             : std::filesystem::path(app.run.LastDesignFile);
    return std::filesystem::path(design).replace_extension(extension).string();
}

// The alert's lines of a path, each as wide as the alert allows.
std::string PathLines(const std::string& path) {
    std::string lines;
    for (size_t start = 0; start < path.size(); start += kAlertWidth)
        lines.append("|").append(path, start, kAlertWidth);
    return lines;
}

int AlertBottom(const std::string& text) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '|'));
    return std::min(24, kAlertTop + lines + 3);
}

int Alert(App& app, const std::string& text, std::string_view yes = {}, std::string_view no = {}) {
    return app.tk.ShowAlert({text, MessageFrameTo(AlertBottom(text)), {yes, no}});
}

// No file of that name yet, or the user says to write over it. A file that
// cannot even be looked at fails when it is written.
bool MayWrite(App& app, const std::string& path) {
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown)) return true;
    const std::string question =
        "A file of this name already exists:" + PathLines(path) + "|Write the picture over it?";
    return Alert(app, question, "Yes", "No") == WriteOver;
}

std::string PngBytes(const App&, const FrameGraphics& plot) {
    const std::vector<unsigned char> png = EncodePng(plot.frame(), 1);
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

// The report picture of the network as its results stand, titled with the
// design's file name.
std::string SvgBytes(const App& app, const FrameGraphics&) {
    PictureOptions options;
    options.format = PictureFormat::Svg;
    options.designName = std::filesystem::path(app.run.LastDesignFile).filename().string();
    return DrawPictureByModule(app.net, options);
}

// A key of the plot that writes a file: S the plot as shown, V the report picture.
struct PictureFile {
    int key;
    const char* extension;
    std::string (*bytes)(const App&, const FrameGraphics&);
};

constexpr PictureFile kPictureFiles[] = {{'s', ".png", PngBytes}, {'v', ".svg", SvgBytes}};

const PictureFile* FileOfKey(int key) {
    for (const PictureFile& file : kPictureFiles)
        if (key == file.key || key == std::toupper(file.key)) return &file;
    return nullptr;
}

// Writes the picture's file and says where; without the picture module, says
// why there is none.
void SavePicture(App& app, const FrameGraphics& plot, const PictureFile& file) {
    const std::string path = PicturePath(app, file.extension);
    if (!MayWrite(app, path)) return;
    std::string bytes;
    try {
        bytes = file.bytes(app, plot);
    } catch (const PictureModuleUnusable& unusable) {
        Alert(app, "No picture was written:" + PathLines(unusable.what()));
        return;
    }
    ReplaceFile(path, bytes);
    Alert(app, "The picture of the network was written to" + PathLines(path));
}

void SayWhyNothingIsDrawn(App& app) {
    Alert(app, kNoExtentText);
}

}  // namespace

void NetworkPlot(App& app, FindingAnswerer& answerer) {
    if (LengthsFromCoordinates(app.net, answerer) == LengthsResult::Missing) return;
    FrameGraphics picture;
    if (!DrawNetworkPlot(app.net, picture)) {
        SayWhyNothingIsDrawn(app);
        return;
    }
    int key = 0;
    {
        // The text screen comes back however the picture ends.
        PictureOnView view(*app.display);
        key = view.Show(picture);
    }
    picture.LeaveGraphicsMode();
    if (const PictureFile* file = FileOfKey(key)) SavePicture(app, picture, *file);
    RedrawMainScreen(app);
}

void NetworkPlotCommand(App& app) {
    // The plot's findings offer no repair, so no form is handed in.
    AnalysisScreen screen(app, RepairForms{});
    NetworkPlot(app, screen);
}

}  // namespace pna
