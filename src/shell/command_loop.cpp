#include "shell/command_loop.hpp"

#include <filesystem>
#include <new>

#include "format/number_text.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"
#include "shell/dispatch_table.hpp"
#include "shell/run_time_error_report.hpp"
#include "ui/main_screen.hpp"
#include "ui/menu_table.hpp"
#include "ui/status_line.hpp"

namespace pna {

namespace {

void ShowAboutBox(App& app) {
    const std::string text = std::string("PNA: Hardy Cross Analysis - Revision 6|") +
                             NumberText(static_cast<int16_t>(MaxNodes)) + " NODES and " +
                             NumberText(static_cast<int16_t>(MaxLoops)) + " LOOPS Version|" +
                             "Made by the PNA engineering team for the water engineer|" +
                             "who lays out a distribution network on paper and|" +
                             "needs its balanced flows, heads and pressures:|" +
                             "Hardy Cross loop balancing with Hazen-Williams losses.|";
    app.tk.ShowAlert({text, kTallMessageFrame});
}

void RunUntilExit(App& app) {
    app.run.quitRequested = false;
    while (!app.run.quitRequested) {
        app.menus.PollMenuKey(true);
        while (app.menus.MenuSelection(MenuSelect::Pending) != 0 && !app.run.quitRequested)
            DispatchCommand(app);
    }
}

}  // namespace

void StartUp(App& app) {
    app.run.LastOutputFile = ".prn";
    // The solver's constants hold from the start, so that a network entered before
    // any unit choice balances instead of dividing by a zero resistance; the unit
    // system itself stays unchosen until the user or a retrieve sets it.
    ResetUnitConstants(app.net);
    // The root directory gets no second "/".
    app.run.HelpFilePath = (std::filesystem::path(app.startDirectory) / "pnahelp.hlp").string();
    app.menus.InitMenus();
    app.tk.InitWindows();
    app.tk.ShowMouse();
    RedrawMainScreen(app);
    ShowAboutBox(app);
}

void CommandLoop(App& app) {
    for (;;) {
        try {
            RunUntilExit(app);
            break;
        } catch (const RunTimeError& failure) {
            ReportRunTimeError(app, failure.code());
        } catch (const std::bad_alloc&) {
            ReportRunTimeError(app, OutOfMemory);
        }
    }
    app.tk.HideMouse();
    app.tk.console().Color(15, 0);
    app.tk.console().Cls();
    app.tk.console().Flush();
}

void DispatchCommand(App& app) {
    const int menu = app.menus.MenuSelection(MenuSelect::Menu);
    const int item = app.menus.MenuSelection(MenuSelect::Item);
    const MenuEntry* entry = FindMenuEntry(menu, item);
    if (entry == nullptr) return;  // not an item of the bar: nothing to do
    if (entry->flags & ClockwiseReminder) {
        app.tk.ShowAlert(
            {"Go around the loop in a clockwise direction|"
             "and enter the number of the pipes in the loop.|"
             "Negative Pipe Numbers mean the assumed direction|"
             "of flow is counterclockwise.",
             kMessageFrame});
    }
    const bool disableBar = entry->flags & DisablesBar;
    if (disableBar) app.menus.DisableMenuBar();
    if (auto command = FindCommand(menu, item)) command(app);
    if (disableBar) app.menus.EnableMenuBar();
    // A command may change what the line shows without repainting the screen
    // (a retrieve names its file after the repaint).
    app.tk.terminal().ShowStatusLine(StatusLineText(app));
}

}  // namespace pna
