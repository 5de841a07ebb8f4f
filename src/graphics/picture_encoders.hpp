#pragma once
// The frame as a picture for a file or a terminal. Each encoder is a pure
// function of the frame, every pixel enlarged to a square of scale x scale
// (scale 1 to kLargestPictureScale; anything below is taken as 1, above as the
// largest, so that no size computed from a scale can overflow).

#include <string>
#include <vector>

#include "graphics/frame.hpp"

namespace pna {

// 5120 x 2800 pixels: larger than any screen shows whole.
inline constexpr int kLargestPictureScale = 8;

// A PNG file's bytes: an 8-bit palette image of the sixteen colours.
std::vector<unsigned char> EncodePng(const Frame& frame, int scale);

// A sixel image (DCS ... ST) with the sixteen colours as its registers 0-15 and
// 1:1 pixels, for terminals that show sixel graphics.
std::string EncodeSixel(const Frame& frame, int scale);

// The kitty graphics protocol: the PNG, base64, sent in chunks of 4096
// characters; transmitted and shown at the cursor (a=T, f=100) with the
// terminal's answers suppressed (q=2), which would otherwise arrive as keys.
std::string EncodeKitty(const Frame& frame, int scale);

// The largest whole scale at which the frame fits in a window of that many
// pixels, kLargestPictureScale at most; 0 when even scale 1 does not fit.
int LargestScale(int windowWidth, int windowHeight);

}  // namespace pna
