#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/palette.hpp"
#include "graphics/picture_encoders.hpp"
#include "graphics/scaled_rows.hpp"

namespace pna {

namespace {

constexpr int kBandHeight = 6;  // pixel rows per sixel character

// DCS with P2 = 1: pixels not painted keep what was there (every pixel is painted).
constexpr const char* kStart = "\x1bP0;1;0q";
constexpr const char* kEnd = "\x1b\\";

// A number after its introducer ('#', ';', '!' ...).
void AppendNumber(std::string& out, char introducer, int number) {
    out += introducer;
    out += std::to_string(number);
}

int Percent(uint8_t level) {
    return static_cast<int>(std::lround(level * 100.0 / 255));
}

// Raster attributes (1:1 pixels, the image's size) and the sixteen colour
// registers as RGB percentages.
void AppendHeader(std::string& out, int width, int height) {
    out += kStart;
    out += "\"1;1";
    AppendNumber(out, ';', width);
    AppendNumber(out, ';', height);
    for (int c = 0; c < ColorCount; ++c) {
        const Rgb& rgb = EgaPalette[c];
        AppendNumber(out, '#', c);
        out += ";2";
        AppendNumber(out, ';', Percent(rgb.red));
        AppendNumber(out, ';', Percent(rgb.green));
        AppendNumber(out, ';', Percent(rgb.blue));
    }
}

// A run of one sixel character, as a repeat introducer when that is shorter.
void AppendRun(std::string& out, char sixel, int count) {
    if (count > 3) {
        AppendNumber(out, '!', count);
        out += sixel;
    } else {
        out.append(count, sixel);
    }
}

// One colour's sixels across a band, up to its last painted one.
void AppendColorLine(std::string& out, const uint8_t* bits, int width) {
    int end = width;
    while (end > 0 && bits[end - 1] == 0)
        --end;
    for (int x = 0; x < end;) {
        int run = 1;
        while (x + run < end && bits[x + run] == bits[x])
            ++run;
        AppendRun(out, static_cast<char>('?' + bits[x]), run);
        x += run;
    }
}

// The bits of each colour across one band of up to six rows: bit r is row r.
class Band {
  public:
    explicit Band(int width) : width_(width), bits_(ColorCount * width) {}

    void Gather(ScaledRows& rows, int top) {
        std::fill(bits_.begin(), bits_.end(), 0);
        used_.fill(false);
        const int bottom = std::min(top + kBandHeight, rows.height());
        for (int y = top; y < bottom; ++y) {
            const uint8_t* pixels = rows.Row(y);
            const uint8_t bit = static_cast<uint8_t>(1 << (y - top));
            for (int x = 0; x < width_; ++x) {
                bits_[pixels[x] * width_ + x] |= bit;
                used_[pixels[x]] = true;
            }
        }
    }

    // Each colour used in the band in turn, the lines overlaid by "$".
    void Append(std::string& out) const {
        for (int c = 0; c < ColorCount; ++c) {
            if (!used_[c]) continue;
            AppendNumber(out, '#', c);
            AppendColorLine(out, &bits_[c * width_], width_);
            out += "$";
        }
    }

  private:
    int width_;
    std::vector<uint8_t> bits_;
    std::array<bool, ColorCount> used_{};
};

}  // namespace

std::string EncodeSixel(const Frame& frame, int scale) {
    ScaledRows rows(frame, scale);
    std::string out;
    AppendHeader(out, rows.width(), rows.height());
    Band band(rows.width());
    for (int top = 0; top < rows.height(); top += kBandHeight) {
        if (top > 0) out += "-";
        band.Gather(rows, top);
        band.Append(out);
    }
    out += kEnd;
    return out;
}

}  // namespace pna
