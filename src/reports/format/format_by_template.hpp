#pragma once
// Lays numbers out by templates such as "###.#" and "#.###^^^^".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pna {

// One value for a template field: its kind decides the digits (exact stored
// value) and, for a double, the exponent letter "D".
using TemplateValue = std::variant<int16_t, float, double>;

std::string FormatByTemplate(std::string_view templ, std::initializer_list<TemplateValue> values);

}  // namespace pna
