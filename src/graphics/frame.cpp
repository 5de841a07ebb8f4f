#include "graphics/frame.hpp"

#include <algorithm>

namespace pna {

namespace {

// Four bit planes, as on the adapter: a colour number beyond 15 wraps.
uint8_t Color(int color) {
    return static_cast<uint8_t>(color & 15);
}

}  // namespace

Frame::Frame(int color) : pixels_(Width * Height, Color(color)) {}

void Frame::Set(int x, int y, int color) {
    if (Inside(x, y)) pixels_[Index(x, y)] = Color(color);
}

void Frame::Fill(int color) {
    std::fill(pixels_.begin(), pixels_.end(), Color(color));
}

void Frame::Recolor(int from, int to) {
    std::replace(pixels_.begin(), pixels_.end(), Color(from), Color(to));
}

}  // namespace pna
