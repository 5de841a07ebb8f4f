/*
 * Draws one loop as a fixed box of text characters with its pipes and nodes written at places
 * taken from tables. The pipe count selects a layout, which maps the loop's pipes to pipe places
 * and names the pipe ends whose nodes are shown. The drawing goes heading, box, pipes, nodes, and
 * later steps write over earlier ones. Direction comes from the sign of the loop entry, while the
 * printed flow is the pipe's calculated one. Places are numbered from 1, as are loops and their
 * entries.
 */
#include "output/graphic_loop.hpp"

#include <string>
#include <vector>

#include "format/format_by_template.hpp"
#include "format/number_text.hpp"
#include "toolkit/cp437.hpp"
#include "ui/dialogs.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

constexpr int kTextFore = 7;
constexpr int kArrowFore = 14;
constexpr int kBack = 1;

struct Place {
    int row;
    int col;
};

// The marker lies on the box's border, so these positions must change together with the box edges
// in DrawBox.
struct NodePlace {
    Place marker;
    Place label;
    const char* prefix;
    Place flow;
};

// Corners and side middles, clockwise from the bottom-left corner.
constexpr NodePlace kNodePlaces[] = {
    {{18, 20}, {19, 8}, "Node ", {20, 8}},    {{12, 20}, {12, 8}, "Node ", {13, 8}},
    {{7, 20}, {5, 8}, " Node ", {6, 8}},      {{7, 39}, {5, 30}, " Node ", {6, 30}},
    {{7, 60}, {5, 63}, "Node ", {6, 63}},     {{12, 60}, {12, 63}, "Node ", {13, 63}},
    {{18, 60}, {19, 63}, " Node ", {20, 63}}, {{18, 39}, {19, 30}, " Node ", {20, 30}},
};

// The flow text starts one row below the label, and the arrow has no position of its own because
// it is printed where the flow text ends.
struct PipePlace {
    Place label;
    Place flow;
    unsigned char arrowPositive;  // the arrow points clockwise round the box
    unsigned char arrowOther;
};

// Up the left side, along the top, down the right side and back along the bottom.
constexpr PipePlace kPipePlaces[] = {
    {{15, 8}, {16, 3}, GlyphArrowUp, GlyphArrowDown},
    {{11, 8}, {12, 3}, GlyphArrowUp, GlyphArrowDown},
    {{8, 8}, {9, 3}, GlyphArrowUp, GlyphArrowDown},
    {{5, 23}, {6, 21}, GlyphArrowRight, GlyphArrowLeft},
    {{5, 35}, {6, 32}, GlyphArrowRight, GlyphArrowLeft},
    {{5, 45}, {6, 42}, GlyphArrowRight, GlyphArrowLeft},
    {{8, 68}, {9, 62}, GlyphArrowDown, GlyphArrowUp},
    {{11, 68}, {12, 62}, GlyphArrowDown, GlyphArrowUp},
    {{15, 68}, {16, 62}, GlyphArrowDown, GlyphArrowUp},
    {{19, 45}, {20, 42}, GlyphArrowLeft, GlyphArrowRight},
    {{19, 35}, {20, 32}, GlyphArrowLeft, GlyphArrowRight},
    {{19, 25}, {20, 22}, GlyphArrowLeft, GlyphArrowRight},
};

// Start and End are meant going clockwise round the loop, not as the pipe's own fromNode and
// toNode; LoopPipeNode translates between them.
enum class PipeEnd { Start, End };

// A node of the drawing: the start or end node of the loop's k-th pipe.
struct LayoutNode {
    int place;
    int pipe;
    PipeEnd end;
};

// pipePlaces must hold one place for each pipe of the loop, since DrawLoop reads it at k - 1 for k
// from 1 to the pipe count.
struct Layout {
    std::vector<int> pipePlaces;  // of pipes 1, 2, ...
    std::vector<LayoutNode> nodes;
};

// These limits guard the index into kLayouts, so changing either one means adding or removing
// layouts there.
constexpr int kFewestPipes = 3;
constexpr int kMostPipes = 8;

constexpr PipeEnd kS = PipeEnd::Start;
constexpr PipeEnd kE = PipeEnd::End;

// The drawing of a loop of 3 to 8 pipes (index: pipe count - 3).
// clang-format off
const Layout kLayouts[] = {
    {{2, 5, 8},                  {{1, 1, kS}, {3, 1, kE}, {5, 3, kS}}},
    {{2, 5, 8, 11},              {{1, 1, kS}, {3, 1, kE}, {5, 3, kS}, {7, 3, kE}}},
    {{1, 3, 5, 8, 11},           {{1, 1, kS}, {2, 1, kE}, {3, 3, kS}, {5, 3, kE}, {7, 5, kS}}},
    {{1, 3, 4, 6, 8, 11},        {{1, 1, kS}, {2, 1, kE}, {3, 3, kS}, {4, 3, kE}, {5, 5, kS}, {7, 5, kE}}},
    {{1, 3, 4, 6, 7, 9, 11},     {{1, 1, kS}, {2, 1, kE}, {3, 3, kS}, {4, 3, kE}, {5, 5, kS}, {6, 5, kE},
                                  {7, 7, kS}}},
    {{1, 3, 4, 6, 7, 9, 10, 12}, {{1, 1, kS}, {2, 1, kE}, {3, 3, kS}, {4, 3, kE}, {5, 5, kS}, {6, 5, kE},
                                  {7, 7, kS}, {8, 7, kE}}},
};
// clang-format on

std::string NumberItem(int16_t value) {
    // An int argument would be ambiguous between this overload and the float one, which is why
    // callers cast their numbers to int16_t.
    return NumberText(value) + " ";
}

std::string NumberItem(float value) {
    return NumberText(value) + " ";
}

// The flow with two decimals; a flow that two decimals show as zero, with four
// significant digits and its exponent, so that no flow reads as none.
std::string FlowText(float flow) {
    const std::string decimals = FormatByTemplate(" ####.## ", {flow});
    // Looks for a nonzero digit in the finished text, so the rounding is already included: 0.25
    // keeps its decimals, 0.001 shows only zeros and goes on to the exponent form, and an exact 0
    // stays in decimals.
    if (flow == 0 || decimals.find_first_of("123456789") != std::string::npos) return decimals;
    return FormatByTemplate(" ##.###^^^^ ", {flow});
}

void WriteAt(Console& console, Place at, const std::string& text) {
    console.Locate(at.row, at.col);
    console.Print(text);
}

void WriteGlyph(Console& console, unsigned char glyph) {
    console.Print(std::string(1, static_cast<char>(glyph)));
}

// The loop's k-th pipe runs from its start node to its end node going clockwise.
int16_t LoopPipeNode(const Network& net, int loop, int k, PipeEnd end) {
    const float entry = net.loops[loop].entries[k];
    const Pipe& pipe = net.pipes[LoopEntryPipe(entry)];
    const bool clockwise = entry > 0;
    // A positive entry takes the pipe as stored, a negative one swaps its ends. With entry -7 and
    // pipe 7 running from node 3 to node 4, Start gives 4 and End gives 3.
    return (end == PipeEnd::Start) == clockwise ? pipe.fromNode : pipe.toNode;
}

void DrawHeading(Console& console) {
    console.Locate(1, 1);
    // DrawLoopPipe goes back to these same colours after each arrow, so the texts that follow
    // match the heading.
    console.Color(kTextFore, kBack);
    console.Cls();
    WriteAt(console, {2, 22}, "Arrow shows direction of assumed flow");
}

void DrawBox(Console& console) {
    constexpr int Left = 20;
    constexpr int Right = 60;
    constexpr int Top = 7;
    constexpr int Bottom = 18;
    // 60 - 20 - 1 = 39 characters fill columns 21 to 59 between the two corners.
    const std::string side(Right - Left - 1, static_cast<char>(GlyphDoubleHorizontal));
    console.Locate(Top, Left);
    WriteGlyph(console, GlyphDoubleTopLeft);
    console.Print(side);
    WriteGlyph(console, GlyphDoubleTopRight);
    for (int row = Top + 1; row < Bottom; ++row) {
        console.Locate(row, Left);
        WriteGlyph(console, GlyphDoubleVertical);
        console.Locate(row, Right);
        WriteGlyph(console, GlyphDoubleVertical);
    }
    console.Locate(Bottom, Left);
    WriteGlyph(console, GlyphDoubleBottomLeft);
    console.Print(side);
    WriteGlyph(console, GlyphDoubleBottomRight);
}

// Needs a loop number from 1 to loopCount, since it indexes net.loops without a check of its own.
void DrawLoop(App& app, int loop) {
    Console& console = app.tk.console();
    DrawHeading(console);
    DrawBox(console);
    WriteAt(console, {13, 33}, "Loop Number " + NumberItem(static_cast<int16_t>(loop)));
    const int count = app.net.loops[loop].entryCount;
    // A loop outside 3 to 8 pipes has no layout, so only the heading, the box and the loop number
    // appear. A loop of 5 pipes uses kLayouts[2].
    if (count < kFewestPipes || count > kMostPipes) return;
    const Layout& layout = kLayouts[count - kFewestPipes];
    for (int k = 1; k <= count; ++k)
        DrawLoopPipe(app, layout.pipePlaces[static_cast<size_t>(k - 1)], loop, k);
    // After the pipes: a node's text covers pipe text where they meet.
    for (const LayoutNode& node : layout.nodes)
        DrawLoopNode(app, node.place, LoopPipeNode(app.net, loop, node.pipe, node.end));
}

}  // namespace

void GraphicLoop(App& app) {
    const int loops = app.net.loopCount;
    if (loops <= 0) return;
    std::vector<std::string> entries;
    for (int loop = 1; loop <= loops; ++loop)
        entries.push_back("Loop Number " + NumberText(static_cast<int16_t>(loop)));
    // The answer serves directly as the loop number, which works because the entries are listed
    // from loop 1 upwards; 0 means no loop was chosen, and nothing has been drawn by then.
    const int loop = ChooseFromPages(app, loops, entries, "Enter Loop to Edit");
    if (loop == 0) return;
    DrawLoop(app, loop);
    // The drawing stays up until a key is pressed; repainting the main screen earlier would wipe
    // it at once.
    app.tk.console().WaitKey();
    RedrawMainScreen(app);
}

void DrawLoopPipe(App& app, int place, int loop, int k) {
    // Checked before the table is read, because place 1 is element 0 and a place outside 1 to 12
    // would index past the table.
    if (place < 1 || place > static_cast<int>(std::size(kPipePlaces))) return;
    const PipePlace& at = kPipePlaces[place - 1];
    const float entry = app.net.loops[loop].entries[k];
    const int p = LoopEntryPipe(entry);
    const Pipe& pipe = app.net.pipes[p];
    Console& console = app.tk.console();
    WriteAt(console, at.label, "Pipe " + NumberItem(static_cast<int16_t>(p)));
    WriteAt(console, at.flow, FlowText(pipe.calculatedFlow) + app.net.units.flowUnitLabel + " ");
    console.Color(kArrowFore, kBack);
    // The glyph follows directly on the flow text because it is printed at the cursor. It depends
    // on the entry's sign alone, so a negative calculated flow shows its minus sign and leaves the
    // arrow as it was.
    WriteGlyph(console, entry > 0 ? at.arrowPositive : at.arrowOther);
    console.Color(kTextFore, kBack);
}

void DrawLoopNode(App& app, int place, int node) {
    // Places 1 to 8 map to elements 0 to 7; the check keeps the index inside the table.
    if (place < 1 || place > static_cast<int>(std::size(kNodePlaces))) return;
    const NodePlace& at = kNodePlaces[place - 1];
    const float inflow = app.net.nodes[node].inflow;
    Console& console = app.tk.console();
    // The block replaces the border character at this spot, so the box has to be drawn before the
    // nodes.
    console.Locate(at.marker.row, at.marker.col);
    WriteGlyph(console, GlyphFullBlock);
    WriteAt(console, at.label, at.prefix + NumberItem(static_cast<int16_t>(node)));
    WriteAt(console, at.flow, NumberItem(inflow) + " " + app.net.units.flowUnitLabel);
}

}  // namespace pna
