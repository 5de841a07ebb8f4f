#include "graphics/base64.hpp"
#include "graphics/picture_encoders.hpp"

namespace pna {

namespace {

constexpr size_t kChunk = 4096;  // the protocol's largest chunk of base64

}  // namespace

// Each chunk is an APC escape "ESC _ G keys ; payload ESC \"; m=1 says that more
// follow. The first chunk carries the keys of the whole transmission.
std::string EncodeKitty(const Frame& frame, int scale) {
    const std::string payload = Base64(EncodePng(frame, scale));
    std::string out;
    for (size_t at = 0; at < payload.size(); at += kChunk) {
        const bool last = at + kChunk >= payload.size();
        out += "\x1b_G";
        if (at == 0) out += "a=T,f=100,q=2,";
        out += last ? "m=0;" : "m=1;";
        out.append(payload, at, kChunk);
        out += "\x1b\\";
    }
    return out;
}

}  // namespace pna
