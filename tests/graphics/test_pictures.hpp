#pragma once
// Graphics screens set up for the tests, and the pixels they drew.

#include <set>
#include <utility>

#include "graphics/frame_graphics.hpp"

namespace pna {

inline constexpr int TestBackground = 3;

// A FrameGraphics in graphics mode, over a cyan background, whose world
// coordinates are the pixels themselves (x to the right, y downwards).
inline FrameGraphics PixelGraphics() {
    FrameGraphics graphics;
    graphics.EnterGraphicsMode();
    graphics.SetBackground(TestBackground);
    graphics.SetWorldWindow({0, Frame::Height - 1, Frame::Width - 1, 0});
    return graphics;
}

using PixelSet = std::set<std::pair<int, int>>;

// The (x, y) of every pixel of the colour.
inline PixelSet PixelsOf(const Frame& frame, int color) {
    PixelSet pixels;
    for (int y = 0; y < Frame::Height; ++y)
        for (int x = 0; x < Frame::Width; ++x)
            if (frame.At(x, y) == color) pixels.insert({x, y});
    return pixels;
}

// A picture with every colour, lines at all slopes, circles and text, for the
// encoders' round trips.
inline FrameGraphics SamplePicture() {
    FrameGraphics graphics = PixelGraphics();
    for (int c = 0; c < 16; ++c) {
        graphics.Line(c * 40, 0, 639 - c * 40, 349, c);
        graphics.Circle(20 + c * 38, 175, 5 + c, c);
        graphics.SetForeground(c);
        graphics.LocateText(20 + c, 1 + c * 4);
        graphics.PrintLine("Pq" + std::to_string(c));
    }
    return graphics;
}

}  // namespace pna
