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

// Every code the program's operations can meet, by what it means.
constexpr ErrorMessage kMeanings[] = {
    {IllegalFunctionCall, "a mathematical function outside its domain"},
    {Overflow, "a number beyond its range"},
    {SubscriptOutOfRange, "a count or number beyond the network's tables"},
    {DivisionByZero, "division by zero"},
    {DeviceTimeout, "the device timed out"},
    {DeviceFault, "device fault"},
    {OutOfPaper, "out of paper"},
    {BadFileNumber, "a file not open"},
    {FileNotFound, "file not found"},
    {DeviceIoError, "input/output error"},
    {DiskFull, "disk full"},
    {InputPastEnd, "the file ends too early"},
    {BadFileName, "bad file name"},
    {DeviceUnavailable, "device unavailable"},
    {PermissionDenied, "permission denied"},
    {DiskNotReady, "disk not ready"},
    {DiskMediaError, "disk media error"},
    {PathFileAccessError, "path or file access error"},
    {PathNotFound, "path not found"},
};

}  // namespace

std::string RunTimeErrorMeaning(int code) {
    for (const ErrorMessage& entry : kMeanings) {
        if (entry.code == code) return entry.message;
    }
    return {};
}

std::string RunTimeErrorMessage(int code) {
    for (const ErrorMessage& entry : kMessages) {
        if (entry.code == code) return entry.message;
    }
    return "A code " + NumberText(static_cast<int16_t>(code)) + " error occurred";
}

}  // namespace pna
