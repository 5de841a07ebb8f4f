/*
 * Finds the wording for a failure code in a table built from an included list. Both public
 * functions search it through Find, which returns null for an unlisted code; the meaning is then
 * empty, while the message falls back to a generic sentence with the number.
 */
#include "format/run_time_error_message.hpp"

#include <cstdint>

#include "format/number_text.hpp"
#include "model/run_time_error.hpp"

namespace pna {

namespace {

struct ErrorWords {
    int code;
    const char* meaning;
    const char* alert;  // nullptr: the generic message
};

// Each list entry expands to one row here, so the macro's parameters must match the entries'
// order.
constexpr ErrorWords kErrors[] = {
#define PNA_RUN_TIME_ERROR(code, name, meaning, alert) {code, meaning, alert},
#include "model/run_time_errors.inc"
#undef PNA_RUN_TIME_ERROR
};

const ErrorWords* Find(int code) {
    for (const ErrorWords& entry : kErrors) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string RunTimeErrorMeaning(int code) {
    const ErrorWords* entry = Find(code);
    return entry ? entry->meaning : "";
}

std::string RunTimeErrorMessage(int code) {
    const ErrorWords* entry = Find(code);
    // A listed code with a null alert also gets the generic sentence.
    if (entry && entry->alert) return entry->alert;
    return "A code " + NumberText(static_cast<int16_t>(code)) + " error occurred";
}

}  // namespace pna
