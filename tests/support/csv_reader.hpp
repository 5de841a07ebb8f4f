#pragma once
// CSV read back in tests: records ended by CR LF (RFC 4180), quoted fields with
// doubled quotes, floats compared bit for bit with the stored ones.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace pna {

using Record = std::vector<std::string>;

// RFC 4180 read back: CR LF record ends, quoted fields with doubled quotes.
inline std::vector<Record> ReadCsv(const std::string& text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else if (text[i] == '"') {
                    ++i;
                    break;
                } else {
                    field += text[i];
                }
            }
        } else if (text[i] == ',') {
            record.push_back(field);
            field.clear();
            ++i;
        } else if (text.compare(i, 2, "\r\n") == 0) {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            i += 2;
        } else {
            field += text[i++];
        }
    }
    EXPECT_TRUE(record.empty() && field.empty()) << "the last record has no CR LF";
    return records;
}

inline float FloatOf(const std::string& field) {
    float value = 0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
    return value;
}

// The same float, bit for bit (a negative zero too).
inline void ExpectSameFloat(const std::string& field, float stored) {
    EXPECT_EQ(std::bit_cast<uint32_t>(FloatOf(field)), std::bit_cast<uint32_t>(stored))
        << field << " for " << stored;
}

}  // namespace pna
