#pragma once
// Rasterising onto a frame in pixel positions: what FrameGraphics draws with.

#include <string_view>

#include "graphics/frame.hpp"
#include "graphics/world_mapping.hpp"

namespace pna {

// A straight line (Bresenham) between two positions rounded to pixels; the part
// outside the frame is clipped away first, so far-off ends cost nothing.
void DrawLine(Frame& frame, PixelPoint from, PixelPoint to, int color);

// A circle of a radius in pixels around a position, round on the square pixels of
// the encoded picture; only the arcs inside the frame are walked.
void DrawCircle(Frame& frame, PixelPoint centre, double radius, int color);

// Text in the 8 x 8 font with its top left corner at pixel (x, y): each character
// fills its whole cell, the glyph in the foreground over the background, as text
// did in the PC's graphics modes.
void DrawText(Frame& frame, int x, int y, std::string_view text, int fore, int back);

}  // namespace pna
