/*
 * Turns encoded pictures back into pixels and compares them with the frame they came from. The
 * sixel reader walks its stream once with a cursor and paints into an image of colour numbers; PNG
 * bytes go through libpng into RGB; base64 text becomes bytes that can then be decoded as a PNG.
 * Malformed input throws std::runtime_error. The comparison is one template, and small overloads
 * supply the expected value and its text for each kind of image.
 */
#include "picture_decoders.hpp"

#include <png.h>

#include <cctype>
#include <stdexcept>

namespace pna {

namespace {

// A cursor parser for one stream. It holds a reference to the string, which must outlive it, and
// at_ moves only past characters already matched, so it stays within the string.
class SixelReader {
  public:
    explicit SixelReader(const std::string& stream) : s_(stream) {}

    IndexedImage Decode() {
        Expect("\x1bP");
        while (std::isdigit(Peek()) || Peek() == ';')
            ++at_;
        Expect("q");
        Expect("\"");
        const std::vector<int> raster = Numbers();
        if (raster.size() != 4 || raster[0] != 1 || raster[1] != 1)
            throw std::runtime_error("raster attributes are not 1;1;width;height");
        image_.width = raster[2];
        image_.height = raster[3];
        // Unpainted pixels keep -1, which is no colour number, so a gap shows up as a difference
        // from the frame.
        image_.pixels.assign(image_.width * image_.height, -1);
        // Each command consumes at least one character or throws, so the loop ends. A stream cut
        // short fails too: Peek gives a null character, which is no sixel.
        while (!AtEnd())
            Command();
        return image_;
    }

  private:
    char Peek() const { return at_ < s_.size() ? s_[at_] : '\0'; }
    bool AtEnd() {
        if (s_.compare(at_, 2, "\x1b\\") != 0) return false;
        if (at_ + 2 != s_.size()) throw std::runtime_error("bytes after the terminator");
        return true;
    }
    void Expect(const char* text) {
        const std::string want(text);
        if (s_.compare(at_, want.size(), want) != 0)
            throw std::runtime_error("expected '" + want + "' at " + std::to_string(at_));
        at_ += want.size();
    }
    int Number() {
        if (!std::isdigit(Peek())) throw std::runtime_error("number expected");
        int n = 0;
        while (std::isdigit(Peek()))
            n = n * 10 + (s_[at_++] - '0');
        return n;
    }
    std::vector<int> Numbers() {
        std::vector<int> numbers{Number()};
        while (Peek() == ';') {
            ++at_;
            numbers.push_back(Number());
        }
        return numbers;
    }

    void Command() {
        // "$" goes back to the left edge of the same band so that another colour can be painted
        // there; "-" also moves down by the band's six rows.
        const char c = Peek();
        if (c == '#') {
            ++at_;
            Color(Numbers());
        } else if (c == '$') {
            ++at_;
            x_ = 0;
        } else if (c == '-') {
            ++at_;
            x_ = 0;
            bandTop_ += 6;
        } else if (c == '!') {
            ++at_;
            // The count comes before the sixel it repeats, so it is read in a statement of its
            // own: "!640~" paints 640 full columns.
            const int count = Number();
            Paint(Sixel(), count);
        } else {
            Paint(Sixel(), 1);
        }
    }
    void Color(const std::vector<int>& numbers) {
        if (numbers[0] >= ColorCount) throw std::runtime_error("colour register beyond 15");
        // A definition also selects its register, so sixels may follow it directly. A lone number
        // only selects.
        color_ = numbers[0];
        if (numbers.size() == 1) return;
        if (numbers.size() != 5 || numbers[1] != 2) throw std::runtime_error("not an RGB colour");
        // Adding 0.5 before the cast rounds to the nearest step: 67 percent is 170.85 and becomes
        // 171.
        auto level = [](int percent) { return static_cast<uint8_t>(percent * 255 / 100.0 + 0.5); };
        image_.registers[color_] = {level(numbers[2]), level(numbers[3]), level(numbers[4])};
    }
    int Sixel() {
        const char c = Peek();
        if (c < '?' || c > '~') throw std::runtime_error("not a sixel character");
        ++at_;
        // The six bits are the character's distance from "?": "~" gives 63, all six rows, and "B"
        // gives 3, the top two.
        return c - '?';
    }
    void Paint(int bits, int count) {
        if (color_ < 0) throw std::runtime_error("sixel before any colour");
        for (int i = 0; i < count; ++i, ++x_)
            for (int row = 0; row < 6; ++row) {
                // The lowest bit is the top row. Clear bits are skipped before the bounds check,
                // so the last band may reach below the raster as long as nothing is painted there.
                if (!(bits >> row & 1)) continue;
                const int y = bandTop_ + row;
                if (x_ >= image_.width || y >= image_.height)
                    throw std::runtime_error("sixel beyond the raster");
                image_.pixels[y * image_.width + x_] = color_;
            }
    }

    const std::string& s_;
    size_t at_ = 0;
    IndexedImage image_;
    int color_ = -1;
    int x_ = 0;
    int bandTop_ = 0;
};

}  // namespace

IndexedImage DecodeSixel(const std::string& stream) {
    return SixelReader(stream).Decode();
}

RgbImage DecodePng(const std::vector<unsigned char>& bytes) {
    png_image png{};
    // libpng checks the version before it reads, so it has to be set first.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // The format is chosen after the header is read and before the buffer is sized, because
    // PNG_IMAGE_SIZE depends on it as well as on the width and height.
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        image.pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
    return image;
}

std::vector<unsigned char> DecodeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        throw std::runtime_error("not a base64 digit");
    };
    if (text.size() % 4 != 0) throw std::runtime_error("base64 length not a multiple of 4");
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i < text.size(); i += 4) {
        // Each "=" stands for one byte less. "TQ==" has two: 19 and 16 fill the upper bits of the
        // group and only its first byte, 77, is kept. A "=" elsewhere in a group reaches value()
        // and throws.
        const int pads = (text[i + 3] == '=') + (text[i + 2] == '=');
        unsigned group = 0;
        for (int k = 0; k < 4; ++k)
            group = group << 6 | (k < 4 - pads ? value(text[i + k]) : 0);
        bytes.push_back(group >> 16 & 0xFF);
        if (pads < 2) bytes.push_back(group >> 8 & 0xFF);
        if (pads < 1) bytes.push_back(group & 0xFF);
    }
    return bytes;
}

namespace {

std::string Text(int color) {
    return std::to_string(color);
}
std::string Text(Rgb c) {
    return std::to_string(c.red) + "/" + std::to_string(c.green) + "/" + std::to_string(c.blue);
}

// What the decoded image should hold where the frame has a colour.
int Expected(const IndexedImage&, int color) {
    return color;
}
Rgb Expected(const RgbImage&, int color) {
    // The frame holds colour numbers, so an RGB picture is compared with their palette entries.
    return EgaPalette[color];
}

template <typename Image>
std::string FirstDifferenceOf(const Image& image, const Frame& frame, int scale) {
    // The size is checked first, which keeps each lookup below inside both pictures.
    if (image.width != Frame::Width * scale || image.height != Frame::Height * scale)
        return "size " + std::to_string(image.width) + "x" + std::to_string(image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Integer division maps each block of scale by scale pixels to one frame pixel: at
            // scale 2, columns 6 and 7 both read column 3.
            const auto want = Expected(image, frame.At(x / scale, y / scale));
            if (!(image.At(x, y) == want))
                return std::to_string(x) + "," + std::to_string(y) + ": got " +
                       Text(image.At(x, y)) + ", want " + Text(want);
        }
    return "";
}

}  // namespace

std::string FirstDifference(const IndexedImage& image, const Frame& frame, int scale) {
    return FirstDifferenceOf(image, frame, scale);
}

std::string FirstDifference(const RgbImage& image, const Frame& frame, int scale) {
    return FirstDifferenceOf(image, frame, scale);
}

}  // namespace pna
