#pragma once
// The numeric fields of a template such as "ITERATION ### TOLERANCE: #.###^^^^".

#include <cstddef>
#include <string_view>
#include <vector>

namespace pna {

// One numeric field; the template text outside the fields is literal.
struct TemplateField {
    size_t start = 0;  // first character of the field in the template
    size_t end = 0;    // one past its last character
    int before = 0;    // positions before the point ("," included)
    bool thousands = false;
    bool hasPoint = false;
    int decimals = 0;        // "#" after the point
    int exponentDigits = 0;  // 0 without "^^^^", 2 with it, 3 with "^^^^^"
};

// A field may hold at most this many positions, the point included.
constexpr int MaxFieldPositions = 24;

// The fields from left to right. A field starts at "#" or at a "." directly
// followed by "#"; any other "." is literal. A field longer than
// MaxFieldPositions fails with code 5 (illegal function call).
std::vector<TemplateField> FindTemplateFields(std::string_view templ);

}  // namespace pna
