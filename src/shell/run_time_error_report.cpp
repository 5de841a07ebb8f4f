#include "shell/run_time_error_report.hpp"

#include "ui/main_screen.hpp"

namespace pna {

void ReportRunTimeError(App& app, ErrorCode code) {
    const std::string message = RunTimeErrorMessage(code);
    app.report.Abandon();
    // The abandoned command's windows go too, so that the alert has a handle.
    app.tk.CloseWindow(0);
    app.tk.ShowAlert({message, kMessageFrame});
    RedrawMainScreen(app);
    app.menus.EnableMenuBar();
}

}  // namespace pna
