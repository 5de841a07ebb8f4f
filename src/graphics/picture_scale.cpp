/*
 * Takes the smaller of two whole-number quotients: 1300 x 1500 gives min(2, 4) = 2.
 */
#include <algorithm>

#include "graphics/picture_encoders.hpp"

namespace pna {

int LargestScale(int windowWidth, int windowHeight) {
    return std::clamp(std::min(windowWidth / Frame::Width, windowHeight / Frame::Height), 0,
                      kLargestPictureScale);
}

}  // namespace pna
