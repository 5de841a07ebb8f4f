#include "graphics/cell_rendering.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/palette.hpp"

namespace pna {

namespace {

constexpr int kColumns = Frame::Width / FrameGraphics::CellSize;  // 80
constexpr int kDotColumns = 2;                                    // per cell
constexpr int kDotRows = 4;                                       // per cell
constexpr int kDotWidth = FrameGraphics::CellSize / kDotColumns;  // pixels
constexpr char32_t kBrailleBlank = U'\u2800';

// The braille dot bit of dot (column, row) in a cell.
constexpr uint8_t kDotBit[kDotRows][kDotColumns] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// The pixel rows each dot row of the rendering covers. The rows of the text
// grid are spread evenly over the rendering, centre on centre, the way labels
// are placed, so that a label and the line it marks stay on the same row.
class DotRows {
  public:
    explicit DotRows(int rows) : rows_(rows) {}

    // Pixel rows [first, last) of dot row `dot` (0 .. 4 * rows - 1).
    std::pair<int, int> Pixels(int dot) const {
        const int count = rows_ * kDotRows;
        int first = dot == 0 ? 0 : PixelRowAt(dot);
        int last = dot == count - 1 ? Frame::Height : PixelRowAt(dot + 1);
        // A rendering taller than the grid gives some dots less than a pixel row.
        if (last <= first) {
            first = std::min(first, Frame::Height - 1);
            last = first + 1;
        }
        return {first, last};
    }

  private:
    // The first pixel row whose centre lies at or below the top edge of `dot`.
    int PixelRowAt(int dot) const {
        const double gridRow =
            (dot / double(kDotRows) - 0.5) * (MaxGridRows - 1) / std::max(rows_ - 1, 1);
        const double edge = (gridRow + 0.5) * FrameGraphics::CellSize;
        return std::clamp(static_cast<int>(std::ceil(edge - 0.5)), 0, Frame::Height);
    }

    static constexpr int MaxGridRows = FrameGraphics::MaxRows;
    int rows_;
};

// The dots and the colour counts of the cells of one terminal row.
using ColorCounts = std::array<int, ColorCount>;
struct RowDots {
    std::array<uint8_t, kColumns> dots{};
    std::array<ColorCounts, kColumns> counts{};
};

RowDots GatherRow(const Frame& shapes, int background, const DotRows& dotRows, int row) {
    RowDots gathered;
    for (int dotRow = 0; dotRow < kDotRows; ++dotRow) {
        const auto [first, last] = dotRows.Pixels((row - 1) * kDotRows + dotRow);
        for (int y = first; y < last; ++y) {
            const uint8_t* pixels = shapes.Row(y);
            for (int x = 0; x < Frame::Width; ++x) {
                if (pixels[x] == background) continue;
                const int column = x / FrameGraphics::CellSize;
                gathered.dots[column] |= kDotBit[dotRow][x % FrameGraphics::CellSize / kDotWidth];
                ++gathered.counts[column][pixels[x]];
            }
        }
    }
    return gathered;
}

// The most frequent colour of a cell's pixels; the lower number on a tie.
int MostFrequent(const ColorCounts& counts) {
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

void DrawShapes(CellGrid& grid, const Frame& shapes, int background) {
    const DotRows dotRows(grid.rows);
    for (int row = 1; row <= grid.rows; ++row) {
        const RowDots gathered = GatherRow(shapes, background, dotRows, row);
        for (int column = 1; column <= grid.columns; ++column) {
            const uint8_t dots = gathered.dots[column - 1];
            if (dots == 0) continue;
            TerminalCell& cell = grid.cells[(row - 1) * grid.columns + (column - 1)];
            cell.glyph = kBrailleBlank + dots;
            cell.fore = MostFrequent(gathered.counts[column - 1]);
        }
    }
}

// Where a label of `length` characters starting at `column` fits on a row
// without covering an earlier one: past each label in the way, one blank after it.
int FreeStart(const std::array<bool, kColumns + 1>& taken, int column, int length) {
    int start = column;
    for (int at = start; at < start + length && at <= kColumns; ++at) {
        if (!taken[at]) continue;
        while (at <= kColumns && taken[at])
            ++at;
        start = at + 1;
    }
    return start;
}

void WriteLabels(CellGrid& grid, const std::vector<TextLabel>& labels, int background) {
    std::vector<std::array<bool, kColumns + 1>> taken(grid.rows + 1);
    for (const TextLabel& label : labels) {
        const int row = RenderedRow(label.row, grid.rows);
        const int length = static_cast<int>(label.text.size());
        const int start = FreeStart(taken[row], label.column, length);
        for (int i = 0; i < length && start + i <= kColumns; ++i) {
            // As in the frame's font: what is not printable ASCII shows as '?'.
            const unsigned char ch = label.text[i];
            grid.cells[(row - 1) * grid.columns + (start + i - 1)] = {
                ch >= ' ' && ch <= '~' ? char32_t(ch) : U'?', label.color, background};
            taken[row][start + i] = true;
        }
    }
}

}  // namespace

int RenderedRow(int gridRow, int rows) {
    // round((gridRow - 1) * (rows - 1) / 42) + 1, halves upwards, in integers.
    const int span = FrameGraphics::MaxRows - 1;
    return ((gridRow - 1) * (rows - 1) * 2 + span) / (2 * span) + 1;
}

CellGrid RenderCells(const FrameGraphics& graphics, int rows) {
    const int background = graphics.background();
    if (rows < 1) return CellGrid{kColumns, 0, {}};
    CellGrid grid{kColumns, rows,
                  std::vector<TerminalCell>(kColumns * rows, {U' ', background, background})};
    DrawShapes(grid, graphics.shapes(), background);
    WriteLabels(grid, graphics.labels(), background);
    return grid;
}

}  // namespace pna
