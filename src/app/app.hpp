#pragma once
// The one context of a run: the network, the run values, the toolkit and the
// devices. main() owns it; every command takes it by reference.

#include <cstdint>
#include <memory>
#include <string>

#include "app/report_channel.hpp"
#include "app/spooler_printer.hpp"
#include "model/network.hpp"
#include "model/random_source.hpp"
#include "reports/printer.hpp"
#include "toolkit/graphics_display.hpp"
#include "toolkit/menu_bar.hpp"
#include "toolkit/scripted_graphics_display.hpp"
#include "toolkit/terminal.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

struct RunValues {
    bool StepMode = false;  // the solver waits for a key after every pass
    std::string LastOutputFile = ".prn";
    std::string HelpFilePath;
    std::string LastDesignFile;  // the design file last saved or retrieved, "" until then
    bool quitRequested = false;
};

struct App {
    explicit App(Terminal& terminal)
        : tk(terminal),
          menus(tk.screen(), terminal),
          display(std::make_unique<ScriptedGraphicsDisplay>(terminal)) {
        tk.AttachMenuBar(menus);
    }

    Network net;
    RunValues run;
    Toolkit tk;
    MenuBar menus;
    // Shows the network plot: a kept copy and a key from the terminal, as tests
    // want it, until main() puts the real terminal's display here.
    std::unique_ptr<GraphicsDisplay> display;
    RandomSource random;
    std::string startDirectory;    // current directory at start-up
    std::string installDirectory;  // where the program and its data files live
    std::unique_ptr<Printer> printer = std::make_unique<SpoolerPrinter>();  // tests replace it
    ReportChannel report;  // after the printer: it may hold a job of it
};

}  // namespace pna
