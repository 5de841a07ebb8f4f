/*
 * Fills the number fields of a text template with values and copies the literal text around them.
 * A NumberTemplate finds its fields once, on construction; Format then steps through values and
 * fields together, and the Visitor picks digits and exponent letter by the value's type before
 * LayOutField produces the text. The free functions build a template for a single use.
 */
#include "format/format_by_template.hpp"

#include "format/field_layout.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

// Keeps only a reference to the field, so it must not outlive it; Format creates one per value
// inside the visit call.
struct Visitor {
    const TemplateField& field;
    std::string operator()(int16_t value) const { return LayOutField(field, DigitsOf(value), 'E'); }
    std::string operator()(float value) const {
        return LayOutField(field, DigitsOf(double{value}), 'E');
    }
    std::string operator()(double value) const { return LayOutField(field, DigitsOf(value), 'D'); }
};

}  // namespace

NumberTemplate::NumberTemplate(std::string_view templ)
    : text_(templ), fields_(FindTemplateFields(templ)) {}

std::string NumberTemplate::Format(std::span<const TemplateValue> values) const {
    const std::string_view templ = text_;
    if (values.empty())
        return std::string(templ.substr(0, fields_.empty() ? templ.size() : fields_[0].start));
    if (fields_.empty()) throw RunTimeError{IllegalFunctionCall};
    std::string text;
    size_t next = 0;
    // Marks how far the template has been written in this pass. The literal after a field is
    // copied along with that field, so the append before a field adds text only at the start of a
    // pass. "x=# y=#;" with 1, 2, 3 gives "x=1 y=2;x=3 y=".
    size_t copied = 0;
    for (const TemplateValue& value : values) {
        const TemplateField& field = fields_[next];
        text.append(templ.substr(copied, field.start - copied));
        text += std::visit(Visitor{field}, value);
        ++next;
        const size_t literalEnd = next < fields_.size() ? fields_[next].start : templ.size();
        text.append(templ.substr(field.end, literalEnd - field.end));
        copied = literalEnd;
        // Both positions go back together; resetting only the field index would lose the literal
        // text before the first field on the next pass.
        if (next == fields_.size()) next = copied = 0;
    }
    return text;
}

std::string NumberTemplate::Format(std::initializer_list<TemplateValue> values) const {
    return Format(std::span<const TemplateValue>(values.begin(), values.size()));
}

std::string FormatByTemplate(std::string_view templ, std::span<const TemplateValue> values) {
    return NumberTemplate(templ).Format(values);
}

std::string FormatByTemplate(std::string_view templ, std::initializer_list<TemplateValue> values) {
    return NumberTemplate(templ).Format(values);
}

}  // namespace pna
