#include "picture/surface_png.hpp"

#include <png.h>

#include <cstdint>
#include <vector>

namespace pna {
namespace {

// cairo keeps an RGB24 pixel as a native 32-bit word 0x00RRGGBB; libpng's
// simplified writer takes three bytes, red first.
std::vector<unsigned char> RgbRows(cairo_surface_t* surface, int width, int height) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{stride} * y);
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(row[x] >> 16);
            *out++ = static_cast<unsigned char>(row[x] >> 8);
            *out++ = static_cast<unsigned char>(row[x]);
        }
    }
    return rgb;
}

}  // namespace

bool AppendSurfacePng(cairo_surface_t* surface, std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(cairo_image_surface_get_width(surface));
    image.height = static_cast<png_uint_32>(cairo_image_surface_get_height(surface));
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;  // no row filters, deflate level 3
    const std::vector<unsigned char> rgb =
        RgbRows(surface, static_cast<int>(image.width), static_cast<int>(image.height));
    // Written once into room for the worst case, not measured by a first pass.
    std::vector<unsigned char> png(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = png.size();
    const bool written =
        png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (written) bytes.append(reinterpret_cast<const char*>(png.data()), size);
    return written;
}

}  // namespace pna
