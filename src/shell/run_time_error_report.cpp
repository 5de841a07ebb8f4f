#include "shell/run_time_error_report.hpp"

#include "format/number_text.hpp"
#include "ui/main_screen.hpp"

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

void ReportRunTimeError(App& app, int code) {
    const std::string message = RunTimeErrorMessage(code);
    app.report.Abandon();
    // The abandoned command's windows go too, so that the alert has a handle.
    app.tk.CloseWindow(0);
    app.tk.ShowAlert(4, message, 9, 10, 15, 70, "", "", "");
    RedrawMainScreen(app);
    app.menus.EnableMenuBar();
}

}  // namespace pna
