#include "format/run_time_error_message.hpp"

#include <cstdint>

#include "format/number_text.hpp"
#include "model/run_time_error.hpp"

namespace pna {

namespace {

struct ErrorMessage {
    int code;
    const char* message;
};

// The codes with words of their own; every other code gets the generic message.
constexpr ErrorMessage kMessages[] = {
    {Overflow, "A data overflow occurred, check your input data"},
    {DeviceFault, "Turn your Printer on and try again"},
    {PathNotFound, "Disk Access Error, Check your Disk"},
};

}  // namespace

std::string RunTimeErrorMessage(int code) {
    for (const ErrorMessage& entry : kMessages) {
        if (entry.code == code) return entry.message;
    }
    return "A code " + NumberText(static_cast<int16_t>(code)) + " error occurred";
}

}  // namespace pna
