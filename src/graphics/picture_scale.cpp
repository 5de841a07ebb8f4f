#include <algorithm>

#include "graphics/picture_encoders.hpp"

namespace pna {

int LargestScale(int windowWidth, int windowHeight) {
    return std::max(0, std::min(windowWidth / Frame::Width, windowHeight / Frame::Height));
}

}  // namespace pna
