// pna: interactive Hardy Cross analysis of water-distribution pipe networks;
// with arguments, the batch run and the help and version texts.

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app.hpp"
#include "app/clock.hpp"
#include "batch/front_end.hpp"
#include "model/exit_cleanup.hpp"
#include "printer/spooler_printer.hpp"
#include "shell/command_loop.hpp"
#include "shell/data_directory.hpp"
#include "shell/terminal_check.hpp"
#include "toolkit/curses_graphics_display.hpp"
#include "toolkit/curses_terminal.hpp"
#include "toolkit/toolkit.hpp"

namespace {

std::string ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever the mode: a fatal signal removes a file half written, and a file
    // beyond the size limit fails its write instead of ending the program.
    pna::InstallExitCleanup();
    const pna::CommandLine command = pna::ParseCommandLine(argc, argv);
    if (command.action != pna::CommandAction::Interactive) return pna::RunCommandLine(command);
    std::setlocale(LC_ALL, "");
    if (!pna::InputIsTerminal() || !pna::TerminalCanAddress()) return 1;
    std::string fatal;
    {
        pna::CursesTerminal terminal;
        pna::CursesGraphicsDisplay display;
        pna::SpoolerPrinter printer;
        pna::SteadyClock clock;
        pna::App app(terminal, display, printer, clock);
        std::error_code error;
        app.startDirectory = std::filesystem::current_path(error).string();
        app.installDirectory = pna::DataDirectory(ProgramDirectory());
        try {
            pna::StartUp(app);
            pna::CommandLoop(app);
        } catch (const pna::ToolkitFatal& stop) {
            fatal = stop.what();
        } catch (const pna::InputClosed&) {
            // No key can come any more: the program ends as by Exit.
        }
    }
    if (!fatal.empty()) {
        std::fprintf(stderr, "%s\n", fatal.c_str());
        return 1;
    }
    return 0;
}
