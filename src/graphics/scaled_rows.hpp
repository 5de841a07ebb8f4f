#pragma once
// The frame's rows with every pixel enlarged to scale x scale, one row at a time:
// what the encoders walk, so that none of them keeps a scaled copy of the frame.

#include <cstdint>
#include <vector>

#include "graphics/frame.hpp"

namespace pna {

class ScaledRows {
  public:
    // A scale below 1 is taken as 1, one above kLargestPictureScale as that.
    ScaledRows(const Frame& frame, int scale);

    int scale() const { return scale_; }
    int width() const { return Frame::Width * scale_; }
    int height() const { return Frame::Height * scale_; }
    // The colour numbers of scaled row y; valid until the next call.
    const uint8_t* Row(int y);

  private:
    const Frame& frame_;
    int scale_;
    int widenedRow_ = -1;
    std::vector<uint8_t> row_;
};

}  // namespace pna
