/*
 * Serves scaled rows from a single buffer, refilled only when y falls in another frame row, so
 * walking y in order widens each frame row once.
 */
#include "graphics/scaled_rows.hpp"

#include <algorithm>

#include "graphics/picture_encoders.hpp"

namespace pna {

ScaledRows::ScaledRows(const Frame& frame, int scale)
    : frame_(frame),
      scale_(std::clamp(scale, 1, kLargestPictureScale)),
      row_(Frame::Width * scale_) {}

const uint8_t* ScaledRows::Row(int y) {
    // Integer division: at scale 3, rows 6 to 8 share frame row 2.
    const int source = y / scale_;
    if (scale_ == 1) return frame_.Row(source);
    if (source != widenedRow_) {
        const uint8_t* pixels = frame_.Row(source);
        for (int x = 0; x < Frame::Width; ++x)
            std::fill_n(&row_[x * scale_], scale_, pixels[x]);
        widenedRow_ = source;
    }
    return row_.data();
}

}  // namespace pna
