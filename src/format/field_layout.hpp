#pragma once
// One value laid out in one template field.

#include <string>

#include "format/decimal_digits.hpp"
#include "format/template_fields.hpp"

namespace pna {

// The field's text for the value: right-justified fixed form, "%" and the grown
// number when it needs 1 to 4 positions more, "%" and the exponent layout when
// it needs more; exponent fields always use the exponent layout with
// exponentLetter ("E", or "D" for a 64-bit value).
std::string LayOutField(const TemplateField& field, const DecimalDigits& value,
                        char exponentLetter);

}  // namespace pna
