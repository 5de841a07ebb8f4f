// plot_bench: drawing a picture through the graphics screen onto the frame, and
// showing it each way PNA can: the cell rendering (25 and 43 rows), sixel, PNG
// and the kitty protocol. Every picture is registered through
// RegisterPictureBenchmarks with the drawing it makes; the one here has the
// network plot's load at the capacity limits, drawn with plain operations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "graphics/cell_rendering.hpp"
#include "graphics/frame_graphics.hpp"
#include "graphics/network_plot_drawing.hpp"
#include "graphics/picture_encoders.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using PictureDrawing = std::function<void(GraphicsScreen&)>;

// A grid of 20 x 10 nodes, 100 units apart: 200 nodes, 200 pipes along the
// grid's rows and columns, 50 loops crossed by 100 grade levels each.
constexpr int kNodeColumns = 20;
constexpr int kNodeRows = 10;
constexpr float kSpacing = 100;
constexpr int kPipes = 200;
constexpr int kLoops = 50;
constexpr int kLevels = 100;

// "N12", "P3": a letter and the item's number.
std::string Named(char letter, int number) {
    std::string name(1, letter);
    name += std::to_string(number);
    return name;
}

void DrawCapacityPicture(GraphicsScreen& screen) {
    screen.EnterGraphicsMode();
    screen.SetForeground(1);
    screen.SetBackground(3);
    screen.SetTextGrid(80, 43);
    const float width = (kNodeColumns - 1) * kSpacing;
    const float height = (kNodeRows - 1) * kSpacing;
    screen.SetWorldWindow({-0.1f * width, -0.1f * height, 1.1f * width, 1.1f * height});
    screen.LocateText(1, 20);
    screen.PrintLine("Graphics Representation of Network");
    screen.LocateText(2, 20);
    screen.PrintLine("Lines represent Hydraulic Grade in Feet");
    auto cell = [&](float x, float y) {
        screen.LocateText(static_cast<int>(41 - 43 * (y + 0.1f * height) / (1.2f * height)) + 1,
                          static_cast<int>(80 * (x + 0.1f * width) / (1.2f * width)) + 1);
    };
    // Grade segments first, as the plot draws them: a short one per loop and level.
    for (int loop = 0; loop < kLoops; ++loop) {
        const float x0 = (loop % 10) * 2 * kSpacing;
        const float y0 = (loop / 10) * 2 * kSpacing;
        for (int level = 0; level < kLevels; ++level) {
            const float t = level / float(kLevels);
            screen.Line(x0 + t * kSpacing, y0, x0, y0 + t * kSpacing, 8 + level % 2);
        }
    }
    for (int n = 0; n < kNodeColumns * kNodeRows; ++n) {
        const float x = (n % kNodeColumns) * kSpacing;
        const float y = (n / kNodeColumns) * kSpacing;
        screen.Circle(x, y, width / 50, 5);
        screen.SetForeground(5);
        cell(x, y);
        screen.PrintLine(Named('N', n + 1));
    }
    for (int p = 0; p < kPipes; ++p) {
        const int n = p % (kNodeColumns * kNodeRows);
        const float x = (n % kNodeColumns) * kSpacing;
        const float y = (n / kNodeColumns) * kSpacing;
        const bool across = p < kPipes / 2 && n % kNodeColumns < kNodeColumns - 1;
        const float x2 = across ? x + kSpacing : x;
        const float y2 = across ? y : std::min(y + kSpacing, height);
        screen.Line(x, y, x2, y2, 10);
        screen.SetForeground(10);
        cell((x + x2) / 2, (y + y2) / 2);
        screen.PrintLine(Named('P', p + 1));
    }
}

// The capacity design (50 loops, 200 pipes, 151 nodes) with heads rising from 100
// to 200 across the plan, so that 101 grade levels cross its loops.
Network CapacityNetwork() {
    Network net = testing::ReadDesign(testing::TestDataPath("capacity_grid.pna"));
    float maxX = 0;
    float maxY = 0;
    for (int n = 1; n <= net.nodeCount; ++n) {
        maxX = std::max(maxX, net.nodes[n].x);
        maxY = std::max(maxY, net.nodes[n].y);
    }
    for (int n = 1; n <= net.nodeCount; ++n) {
        Node& node = net.nodes[n];
        node.totalHead = 100 + 50 * node.x / maxX + 50 * node.y / maxY;
    }
    return net;
}

// The drawing itself, then each way of showing what it drew.
void RegisterPictureBenchmarks(const std::string& name, const PictureDrawing& draw) {
    benchmark::RegisterBenchmark((name + "/draw onto the frame").c_str(),
                                 [draw](benchmark::State& state) {
                                     for (auto _ : state) {
                                         FrameGraphics graphics;
                                         draw(graphics);
                                         benchmark::DoNotOptimize(graphics.frame());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond);
    auto drawn = std::make_shared<FrameGraphics>();
    draw(*drawn);
    const std::pair<std::string, std::function<size_t()>> shows[] = {
        {"cell rendering, 25 rows", [drawn] { return RenderCells(*drawn, 25).cells.size(); }},
        {"cell rendering, 43 rows", [drawn] { return RenderCells(*drawn, 43).cells.size(); }},
        {"cells as ANSI text, 25 rows",
         [drawn] { return CellGridToAnsi(RenderCells(*drawn, 25)).size(); }},
        {"sixel, scale 1", [drawn] { return EncodeSixel(drawn->frame(), 1).size(); }},
        {"sixel, scale 2", [drawn] { return EncodeSixel(drawn->frame(), 2).size(); }},
        {"PNG, scale 1", [drawn] { return EncodePng(drawn->frame(), 1).size(); }},
        {"kitty, scale 2", [drawn] { return EncodeKitty(drawn->frame(), 2).size(); }},
    };
    for (const auto& [show, run] : shows)
        benchmark::RegisterBenchmark((name + "/" + show).c_str(), [run = run](
                                                                      benchmark::State& state) {
            size_t bytes = 0;
            for (auto _ : state)
                bytes = run();
            state.counters["size"] = static_cast<double>(bytes);
        })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace pna

int main(int argc, char** argv) {
    pna::RegisterPictureBenchmarks("capacity picture", pna::DrawCapacityPicture);
    const pna::Network capacity = pna::CapacityNetwork();
    pna::RegisterPictureBenchmarks(
        "network plot of capacity_grid.pna",
        [capacity](pna::GraphicsScreen& screen) { pna::DrawNetworkPlot(capacity, screen); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
