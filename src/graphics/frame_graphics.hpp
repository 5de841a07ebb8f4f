#pragma once
// The graphics screen drawn onto an in-memory frame. What shows the frame (a
// terminal picture, the cell rendering, a PNG file) reads it afterwards, with
// the texts written on it.

#include <optional>
#include <string>
#include <vector>

#include "graphics/frame.hpp"
#include "graphics/graphics_screen.hpp"
#include "graphics/world_mapping.hpp"

namespace pna {

// One text as written through PrintLine: where, in what colour, and the
// characters that fit on the row.
struct TextLabel {
    int row = 1;
    int column = 1;
    int color = 0;
    std::string text;
    bool operator==(const TextLabel&) const = default;
};

class FrameGraphics final : public GraphicsScreen {
  public:
    static constexpr int CellSize = 8;                          // pixels of a text cell, both ways
    static constexpr int MaxColumns = Frame::Width / CellSize;  // 80
    static constexpr int MaxRows = Frame::Height / CellSize;    // 43

    // Clears the frame to the background and forgets every text; the grid
    // becomes 80 x 43 and the cursor goes to row 1, column 1.
    void EnterGraphicsMode() override;
    // The frame and the texts stay, to be shown or written afterwards.
    void LeaveGraphicsMode() override;
    // A grid wider than 80 or taller than 43 cells, or empty, fails with code 5;
    // the cursor goes to row 1, column 1.
    void SetTextGrid(int columns, int rows) override;
    // A colour outside 0-15 fails with code 5.
    void SetForeground(int color) override;
    // Recolours the background pixels drawn so far (the PC changed the palette
    // entry of the background, so the whole surface changed at once).
    void SetBackground(int color) override;
    void SetWorldWindow(const WorldWindow& window) override;
    // Drawing outside the graphics mode fails with code 5.
    void Line(float x1, float y1, float x2, float y2, int color) override;
    // Round on the picture: the radius in world X units becomes pixels by the X
    // scale and the same number of pixels is used upwards.
    void Circle(float x, float y, float radius, int color) override;
    void LocateText(int row, int column) override;
    // Text running past the last column is cut at the edge of the grid.
    void PrintLine(std::string_view text) override;

    // The whole picture: shapes and text in the order they were drawn.
    const Frame& frame() const { return picture_; }
    // Lines and circles alone, for the cell rendering, which writes the texts as
    // characters of their own.
    const Frame& shapes() const { return shapes_; }
    // Every text written since graphics mode was entered, in order.
    const std::vector<TextLabel>& labels() const { return labels_; }
    int background() const { return background_; }
    bool inGraphicsMode() const { return inGraphicsMode_; }

  private:
    void RequireGraphicsMode() const;
    const WorldMapping& Mapping() const;

    Frame picture_;
    Frame shapes_;
    std::vector<TextLabel> labels_;
    std::optional<WorldMapping> mapping_;
    bool inGraphicsMode_ = false;
    int foreground_ = 15;
    int background_ = 0;
    int gridColumns_ = MaxColumns;
    int gridRows_ = MaxRows;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
};

}  // namespace pna
