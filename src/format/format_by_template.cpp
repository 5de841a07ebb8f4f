#include "format/format_by_template.hpp"

#include "model/run_time_error.hpp"
#include "format/field_layout.hpp"
#include "format/template_fields.hpp"

namespace pna {
namespace {

struct Visitor {
    const TemplateField& field;
    std::string operator()(int16_t value) const { return LayOutField(field, DigitsOf(value), 'E'); }
    std::string operator()(float value) const {
        return LayOutField(field, DigitsOf(double{value}), 'E');
    }
    std::string operator()(double value) const { return LayOutField(field, DigitsOf(value), 'D'); }
};

}  // namespace

std::string FormatByTemplate(std::string_view templ, std::span<const TemplateValue> values) {
    const std::vector<TemplateField> fields = FindTemplateFields(templ);
    if (values.empty())
        return std::string(templ.substr(0, fields.empty() ? templ.size() : fields[0].start));
    if (fields.empty()) throw RunTimeError{IllegalFunctionCall};
    std::string text;
    size_t next = 0;
    size_t copied = 0;
    for (const TemplateValue& value : values) {
        const TemplateField& field = fields[next];
        text.append(templ.substr(copied, field.start - copied));
        text += std::visit(Visitor{field}, value);
        ++next;
        const size_t literalEnd = next < fields.size() ? fields[next].start : templ.size();
        text.append(templ.substr(field.end, literalEnd - field.end));
        copied = literalEnd;
        if (next == fields.size()) next = copied = 0;
    }
    return text;
}

std::string FormatByTemplate(std::string_view templ, std::initializer_list<TemplateValue> values) {
    return FormatByTemplate(templ, std::span<const TemplateValue>(values.begin(), values.size()));
}

}  // namespace pna
