#include <png.h>

#include <csetjmp>
#include <new>

#include "graphics/palette.hpp"
#include "graphics/picture_encoders.hpp"
#include "graphics/scaled_rows.hpp"

namespace pna {

namespace {

using Bytes = std::vector<unsigned char>;

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    Bytes& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

// libpng's own handlers would print on the terminal the picture is shown on.
[[noreturn]] void FailQuietly(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's write structures, freed however the encoding ends.
class PngWriter {
  public:
    PngWriter() {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailQuietly, IgnoreWarning);
        if (png_) info_ = png_create_info_struct(png_);
        if (!png_ || !info_) throw std::bad_alloc();
    }
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

void SetPaletteHeader(const PngWriter& writer, int width, int height) {
    png_color colors[ColorCount];
    for (int i = 0; i < ColorCount; ++i)
        colors[i] = {EgaPalette[i].red, EgaPalette[i].green, EgaPalette[i].blue};
    png_set_IHDR(writer.png(), writer.info(), width, height, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(writer.png(), writer.info(), colors, ColorCount);
    // Row filters gain nothing on a palette image; plain rows compress as well.
    png_set_filter(writer.png(), PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
}

// libpng reports a failure (only running out of memory, here) by a long jump
// back to this function, which therefore holds nothing that needs destroying.
bool WriteImage(const PngWriter& writer, ScaledRows& rows, Bytes& out) {
    if (setjmp(png_jmpbuf(writer.png()))) return false;
    png_set_write_fn(writer.png(), &out, AppendToBytes, nullptr);
    SetPaletteHeader(writer, rows.width(), rows.height());
    png_write_info(writer.png(), writer.info());
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(writer.png(), rows.Row(y));
    png_write_end(writer.png(), nullptr);
    return true;
}

}  // namespace

Bytes EncodePng(const Frame& frame, int scale) {
    ScaledRows rows(frame, scale);
    Bytes out;
    PngWriter writer;
    if (!WriteImage(writer, rows, out)) throw std::bad_alloc();
    return out;
}

}  // namespace pna
