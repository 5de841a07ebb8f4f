/*
 * Fixes both axis scales at construction, after which mapping a point is only a subtraction and a
 * multiplication per axis.
 */
#include "graphics/world_mapping.hpp"

#include <cmath>

#include "graphics/frame.hpp"
#include "model/run_time_error.hpp"

namespace pna {

namespace {

constexpr double kLastColumn = Frame::Width - 1;
constexpr double kLastRow = Frame::Height - 1;

}  // namespace

WorldMapping::WorldMapping(const WorldWindow& window) : window_(window) {
    const double width = static_cast<double>(window.right) - window.left;
    const double height = static_cast<double>(window.top) - window.bottom;
    // Zero, infinite or not-a-number extents map nothing.
    if (!std::isnormal(width) || !std::isnormal(height)) throw RunTimeError(IllegalFunctionCall);
    scaleX_ = kLastColumn / width;
    scaleY_ = kLastRow / height;
}

PixelPoint WorldMapping::ToPixel(double x, double y) const {
    // Y is measured down from the window's top, because rows grow downward: top maps to row 0,
    // bottom to row 349.
    return {(x - window_.left) * scaleX_, (window_.top - y) * scaleY_};
}

}  // namespace pna
