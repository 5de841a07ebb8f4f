#pragma once
// The graphics operations the network plot draws with: a 640 x 350 sixteen-colour
// surface under a world window, with a grid of 8 x 8 text cells laid over it. The
// plot knows nothing of pixels or terminals; what shows the surface sits behind
// this interface.

#include <string_view>

namespace pna {

struct WorldWindow {
    float left = 0;    // world X at the left edge
    float bottom = 0;  // world Y at the bottom edge (Y grows upwards)
    float right = 1;   // world X at the right edge
    float top = 1;     // world Y at the top edge
};

class GraphicsScreen {
  public:
    virtual ~GraphicsScreen() = default;

    // Switches to the 640 x 350 sixteen-colour mode, cleared to the background.
    virtual void EnterGraphicsMode() = 0;
    // Back to the 80 x 25 text screen.
    virtual void LeaveGraphicsMode() = 0;
    // The text grid over the surface: 80 x 43 cells of 8 x 8 pixels.
    virtual void SetTextGrid(int columns, int rows) = 0;
    // Colours 0-15 (the PC palette); the background fills the surface.
    virtual void SetForeground(int color) = 0;
    virtual void SetBackground(int color) = 0;
    virtual void SetWorldWindow(const WorldWindow& window) = 0;
    // A line between two world points.
    virtual void Line(float x1, float y1, float x2, float y2, int color) = 0;
    // A circle around a world point; the radius is in world X units.
    virtual void Circle(float x, float y, float radius, int color) = 0;
    // The text cursor to a cell (rows and columns from 1); text outside the grid
    // fails with code 5 (illegal function call).
    virtual void LocateText(int row, int column) = 0;
    // Writes text at the cursor in the foreground colour and ends the line.
    virtual void PrintLine(std::string_view text) = 0;
};

}  // namespace pna
