// Arbitrary text: NumberFromText reads within the text and always gives a
// finite number.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "ui/number_from_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // The view ends exactly at the fuzzer's buffer, so any read past the end
    // is caught by AddressSanitizer.
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (!std::isfinite(pna::NumberFromText(text))) std::abort();
    return 0;
}
