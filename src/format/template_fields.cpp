/*
 * Scans a template once from left to right: StartsField decides where a field begins, ReadField
 * takes as much as belongs to it, and the scan goes on from its end.
 */
#include "format/template_fields.hpp"

#include "model/run_time_error.hpp"

namespace pna {
namespace {

bool StartsField(std::string_view templ, size_t at) {
    if (templ[at] == '#') return true;
    return templ[at] == '.' && at + 1 < templ.size() && templ[at + 1] == '#';
}

TemplateField ReadField(std::string_view templ, size_t start) {
    TemplateField field;
    field.start = start;
    size_t at = start;
    // A comma counts as a position here but cannot open a field, since StartsField does not accept
    // it.
    for (; at < templ.size() && (templ[at] == '#' || templ[at] == ','); ++at) {
        field.thousands = field.thousands || templ[at] == ',';
        ++field.before;
    }
    // A point with no "#" after it stays outside the field, so "##." ends before the point.
    if (at + 1 < templ.size() && templ[at] == '.' && templ[at + 1] == '#') {
        field.hasPoint = true;
        for (++at; at < templ.size() && templ[at] == '#'; ++at)
            ++field.decimals;
    }
    // Fewer than four carets stay literal; near the end substr gives a shorter view, which does
    // not match.
    if (templ.substr(at, 4) == "^^^^") {
        at += 4;
        field.exponentDigits = 2;
        if (at < templ.size() && templ[at] == '^') {
            ++at;
            field.exponentDigits = 3;
        }
    }
    field.end = at;
    // The carets are not counted: "#.###^^^^" has 1 + 1 + 3 = 5 positions.
    const int positions = field.before + (field.hasPoint ? 1 + field.decimals : 0);
    if (positions > MaxFieldPositions) throw RunTimeError{IllegalFunctionCall};
    return field;
}

}  // namespace

std::vector<TemplateField> FindTemplateFields(std::string_view templ) {
    std::vector<TemplateField> fields;
    for (size_t at = 0; at < templ.size();) {
        if (StartsField(templ, at)) {
            fields.push_back(ReadField(templ, at));
            // ReadField takes at least one character wherever StartsField is true, so the scan
            // moves on.
            at = fields.back().end;
        } else {
            ++at;
        }
    }
    return fields;
}

}  // namespace pna
