// Random templates and values: FormatByTemplate fails only with its run-time
// codes, and its text stays within the template's length plus a bounded field
// growth per value.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "format/format_by_template.hpp"
#include "format/number_text.hpp"
#include "model/run_time_error.hpp"

namespace {

// "%", a grown mantissa and a three-digit exponent with its sign and letter.
constexpr size_t kMaxGrowthPerValue = 32;
constexpr size_t kMaxNumberText = 14;  // "-1.234568E+07" and one more

bool IsFinite(const pna::TemplateValue& value) {
    if (const float* single = std::get_if<float>(&value)) return std::isfinite(*single);
    if (const double* wide = std::get_if<double>(&value)) return std::isfinite(*wide);
    return true;
}

pna::TemplateValue ConsumeValue(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return data.ConsumeIntegral<int16_t>();
        case 1:
            return std::bit_cast<float>(data.ConsumeIntegral<uint32_t>());
        default:
            return std::bit_cast<double>(data.ConsumeIntegral<uint64_t>());
    }
}

void CheckNumberText(const pna::TemplateValue& value) {
    std::string text;
    if (const int16_t* integer = std::get_if<int16_t>(&value)) text = pna::NumberText(*integer);
    if (const float* single = std::get_if<float>(&value)) text = pna::NumberText(*single);
    if (text.size() > kMaxNumberText) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::vector<pna::TemplateValue> values(data.ConsumeIntegralInRange(0, 8));
    bool allFinite = true;
    for (pna::TemplateValue& value : values) {
        value = ConsumeValue(data);
        allFinite = allFinite && IsFinite(value);
    }
    const std::string templ = data.ConsumeRemainingBytesAsString();
    std::string text;
    try {
        text = pna::FormatByTemplate(templ, values);
        for (const pna::TemplateValue& value : values)
            CheckNumberText(value);
    } catch (const pna::RunTimeError& error) {
        const bool expected = error.code() == pna::IllegalFunctionCall ||
                              (error.code() == pna::Overflow && !allFinite);
        if (!expected) std::abort();
        return 0;
    }
    if (!allFinite) std::abort();  // a NaN or infinity must never be laid out
    if (text.size() > std::max<size_t>(values.size(), 1) * (templ.size() + kMaxGrowthPerValue))
        std::abort();
    return 0;
}
