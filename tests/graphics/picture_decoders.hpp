#pragma once
// Decoders that read the encoders' output back, written apart from them so that
// a round trip checks each against its format rather than against itself.

#include <array>
#include <string>
#include <vector>

#include "graphics/frame.hpp"
#include "graphics/palette.hpp"

namespace pna {

// A decoded image: colour numbers (sixel registers) or palette-free RGB.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // row by row; -1 where nothing was painted
    std::array<Rgb, ColorCount> registers{};
    int At(int x, int y) const { return pixels[y * width + x]; }
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[y * width + x]; }
};

// The subset of sixel the encoder writes: DCS P1;P2;P3 q, raster attributes,
// RGB colour definitions, colour selection, sixels, repeats, "$" and "-".
// Anything else fails the decoding with std::runtime_error.
IndexedImage DecodeSixel(const std::string& stream);

// A PNG read with libpng, as RGB.
RgbImage DecodePng(const std::vector<unsigned char>& bytes);

std::vector<unsigned char> DecodeBase64(const std::string& text);

// The first pixel where the image differs from the frame enlarged by `scale`,
// as "x,y: got G, want W"; empty when every pixel agrees.
std::string FirstDifference(const IndexedImage& image, const Frame& frame, int scale);
std::string FirstDifference(const RgbImage& image, const Frame& frame, int scale);

}  // namespace pna
