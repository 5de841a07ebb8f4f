#include "graphics/grade_contours.hpp"

#include <cstdint>
#include <cstdlib>

#include "format/format_by_template.hpp"
#include "model/checked_math.hpp"

namespace pna {
namespace {

struct Point {
    float x = 0;
    float y = 0;
};

struct GradeLevels {
    int16_t low = 10000;
    int16_t high = -10000;
};

// From the lowest to the highest node head, each rounded to a whole unit.
GradeLevels GradeLevelsOf(const Network& net) {
    GradeLevels levels;
    for (int n = 1; n <= net.nodeCount; ++n) {
        const float head = net.nodes[n].totalHead;
        if (head > levels.high) levels.high = ToInteger(head);
        if (head < levels.low) levels.low = ToInteger(head);
    }
    return levels;
}

// The grade lines alternate between two colours in the order they are drawn.
class LineColors {
  public:
    int Next() {
        const int color = Colors[next_];
        next_ = 1 - next_;
        return color;
    }

  private:
    static constexpr int Colors[2] = {8, 9};
    int next_ = 0;
};

struct PipeEnds {
    Point low;  // the end of smaller head; on equal heads both ends are the from node
    Point high;
    float lowHead = 0;
    float highHead = 0;
};

PipeEnds PipeEndsOf(const Network& net, int p) {
    const Pipe& pipe = net.pipes[p];
    const Node& from = net.nodes[pipe.fromNode];
    const Node& to = net.nodes[pipe.toNode];
    const Node* low = &from;
    const Node* high = &from;
    if (to.totalHead < from.totalHead) low = &to;
    if (to.totalHead > from.totalHead) high = &to;
    return {{low->x, low->y}, {high->x, high->y}, low->totalHead, high->totalHead};
}

float Between(float low, float high, double share) {
    return ToSingle(low + (double{high} - low) * share);
}

// Where the grade `level` crosses the pipe, strictly between its end heads.
bool Crossing(const PipeEnds& ends, int level, Point& at) {
    if (!(ends.lowHead < level && level < ends.highHead)) return false;
    const double share = Divide(level - double{ends.lowHead}, double{ends.highHead} - ends.lowHead);
    at = {Between(ends.low.x, ends.high.x, share), Between(ends.low.y, ends.high.y, share)};
    return true;
}

class GradeDrawing {
  public:
    GradeDrawing(const PlotWindow& window, GraphicsScreen& screen)
        : window_(window), screen_(screen) {}

    // Joins the two crossings with a line and labels it with its level.
    void Segment(Point first, Point second, int level) {
        const int color = colors_.Next();
        screen_.Line(first.x, first.y, second.x, second.y, color);
        const TextCell cell = TextCellOf(window_, ToSingle((double{first.x} + second.x) / 2),
                                         ToSingle((double{first.y} + second.y) / 2));
        if (!labels_.Place(cell)) return;
        screen_.SetForeground(color);
        screen_.LocateText(cell.row, cell.column);
        screen_.PrintLine(FormatByTemplate("###", {static_cast<int16_t>(level)}));
    }

  private:
    const PlotWindow& window_;
    GraphicsScreen& screen_;
    LineColors colors_;
    GradeLabelList labels_;
};

}  // namespace

bool GradeLabelList::Place(TextCell cell) {
    if (cells_.size() >= MaxGradeLabels) return false;
    for (const TextCell& earlier : cells_) {
        if (std::abs(earlier.row - cell.row) < 2 && std::abs(earlier.column - cell.column) < 4)
            return false;
    }
    cells_.push_back(cell);
    return true;
}

void GradeContours(const Network& net, const PlotWindow& window, GraphicsScreen& screen) {
    const GradeLevels levels = GradeLevelsOf(net);
    GradeDrawing drawing(window, screen);
    for (int l = 1; l <= net.loopCount; ++l) {
        const Loop& loop = net.loops[l];
        for (int level = levels.low; level <= levels.high; ++level) {
            // A third crossing of the same loop and level joins the first again.
            Point first;
            bool haveFirst = false;
            for (int k = 1; k <= loop.entryCount; ++k) {
                Point crossing;
                if (!Crossing(PipeEndsOf(net, LoopEntryPipe(loop.entries[k])), level, crossing))
                    continue;
                if (!haveFirst) {
                    first = crossing;
                    haveFirst = true;
                } else {
                    drawing.Segment(first, crossing, level);
                }
            }
        }
    }
}

}  // namespace pna
