/*
 * Works out the plot window first, then sets up the screen and draws in layers: title, grade
 * lines, nodes, pipes. Later layers cover earlier ones where they meet, so pipes and their labels
 * end up on top. The screen's foreground colour is shared state: each layer that writes labels
 * sets it before printing, except the title, which relies on the colour set during the setup.
 */
#include "graphics/network_plot_drawing.hpp"

#include <optional>
#include <string>

#include "format/format_by_template.hpp"
#include "graphics/grade_contours.hpp"
#include "graphics/plot_window.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

constexpr int kTitleColor = 1;
constexpr int kBackgroundColor = 3;
constexpr int kNodeColor = 5;
constexpr int kPipeColor = 10;
constexpr int kWarningColor = 12;      // light red: a result outside the design limits
constexpr float kNodeRadiusShare = 5;  // the circle's radius: the X margin over this

void WriteLabel(GraphicsScreen& screen, TextCell cell, const std::string& text) {
    screen.LocateText(cell.row, cell.column);
    screen.PrintLine(text);
}

std::string ItemLabel(char letter, int number) {
    // The template grows with the number: node 7 uses N# and pipe 12 uses P##.
    const std::string templ = std::string(1, letter) + (number < 10 ? "#" : "##");
    return FormatByTemplate(templ, {static_cast<int16_t>(number)});
}

void DrawTitle(const Network& net, GraphicsScreen& screen) {
    WriteLabel(screen, {1, 20}, "Graphics Representation of Network");
    WriteLabel(screen, {2, 20}, "Lines represent Hydraulic Grade in " + net.units.lengthUnitLabel);
}

void DrawNodes(const Network& net, const PlotWindow& window, GraphicsScreen& screen) {
    // Circle takes its radius in world X units: a box 1000 wide has a margin of 100, which gives a
    // radius of 20.
    const float radius = ToSingle(double{window.dx} / kNodeRadiusShare);
    for (int n = 1; n <= net.nodeCount; ++n) {
        const Node& node = net.nodes[n];
        const int color = NodeBreach(net, n) == LimitBreach::None ? kNodeColor : kWarningColor;
        screen.Circle(node.x, node.y, radius, color);
        screen.SetForeground(color);
        WriteLabel(screen, TextCellOf(window, node.x, node.y), ItemLabel('N', n));
    }
}

void DrawPipes(const Network& net, const PlotWindow& window, GraphicsScreen& screen) {
    for (int p = 1; p <= net.pipeCount; ++p) {
        const Pipe& pipe = net.pipes[p];
        const Node& from = net.nodes[pipe.fromNode];
        const Node& to = net.nodes[pipe.toNode];
        const int color = PipeBreach(net, p) == LimitBreach::None ? kPipeColor : kWarningColor;
        screen.Line(from.x, from.y, to.x, to.y, color);
        screen.SetForeground(color);
        const float midX = ToSingle((double{from.x} + to.x) / 2);
        const float midY = ToSingle((double{from.y} + to.y) / 2);
        // A midpoint lies inside the box around the pipe ends, which maps to rows 5 to 41 and
        // columns 8 to 74, so LocateText finds the cell within the grid.
        WriteLabel(screen, TextCellOf(window, midX, midY), ItemLabel('P', p));
    }
}

}  // namespace

bool DrawNetworkPlot(const Network& net, GraphicsScreen& screen) {
    const std::optional<PlotWindow> window = PlotWindowOf(net);
    if (!window) return false;
    // This comes first because entering the mode may reset the text grid and world window, as
    // FrameGraphics does, and drawing outside the mode fails there.
    screen.EnterGraphicsMode();
    screen.SetForeground(kTitleColor);
    screen.SetBackground(kBackgroundColor);
    screen.SetTextGrid(PlotTextColumns, PlotTextRows);
    screen.SetWorldWindow(window->World());
    DrawTitle(net, screen);
    GradeContours(net, *window, screen);
    DrawNodes(net, *window, screen);
    DrawPipes(net, *window, screen);
    return true;
}

}  // namespace pna
