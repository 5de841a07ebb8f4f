#pragma once
// Base64 (RFC 4648, with padding): how the kitty graphics protocol carries bytes.

#include <string>
#include <vector>

namespace pna {

std::string Base64(const std::vector<unsigned char>& bytes);

}  // namespace pna
