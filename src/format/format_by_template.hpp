#pragma once
// Lays numbers out by templates such as "###.#" and "#.###^^^^".

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "format/template_fields.hpp"

namespace pna {

// One value for a template field: its kind decides the digits (exact stored
// value) and, for a double, the exponent letter "D".
using TemplateValue = std::variant<int16_t, float, double>;

// A template with its fields found once, for a report that lays out every row
// by the same one. A field of more than 24 positions fails with code 5.
class NumberTemplate {
  public:
    explicit NumberTemplate(std::string_view templ);

    // One value per field from left to right; after each value the literal text
    // up to the next field (or the template's end) is copied, and the template
    // starts again when more values follow. With no values the result is the
    // literal text before the first field. Values but no field fail with code 5;
    // an infinite or NaN value fails with code 6.
    std::string Format(std::span<const TemplateValue> values) const;
    std::string Format(std::initializer_list<TemplateValue> values) const;

  private:
    std::string text_;
    std::vector<TemplateField> fields_;
};

// NumberTemplate(templ).Format(values), for a template used once.
std::string FormatByTemplate(std::string_view templ, std::span<const TemplateValue> values);
std::string FormatByTemplate(std::string_view templ, std::initializer_list<TemplateValue> values);

}  // namespace pna
