#pragma once
// The world window onto the frame's pixels: X from left to right over columns
// 0..639, Y from bottom to top over rows 349..0, each axis scaled on its own.

#include "graphics/graphics_screen.hpp"

namespace pna {

// A position in pixels, not yet rounded: it may lie far outside the frame.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

class WorldMapping {
  public:
    // A window of zero width or height fails with code 5, as it did on the PC.
    explicit WorldMapping(const WorldWindow& window);

    PixelPoint ToPixel(double x, double y) const;
    // Pixels per world X unit (the scale of a circle's radius).
    double PixelsPerUnitX() const { return scaleX_; }

  private:
    WorldWindow window_;
    double scaleX_;
    double scaleY_;
};

}  // namespace pna
