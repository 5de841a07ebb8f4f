#pragma once
// The one context of a run: the network, the run values, the toolkit and the
// devices. main() owns it; every command takes it by reference.

#include <cstdint>
#include <optional>
#include <string>

#include "app/clock.hpp"
#include "app/report_channel.hpp"
#include "hydraulics/iteration_record.hpp"
#include "hydraulics/solve_summary.hpp"
#include "model/network.hpp"
#include "model/random_source.hpp"
#include "printer/printer.hpp"
#include "toolkit/graphics_display.hpp"
#include "toolkit/menu_bar.hpp"
#include "toolkit/terminal.hpp"
#include "toolkit/toolkit.hpp"

namespace pna {

struct RunValues {
    bool StepMode = false;  // the solver waits for a key after every pass
    std::string LastOutputFile = ".prn";
    std::string HelpFilePath;
    std::string LastDesignFile;  // the design file last saved or retrieved, "" until then
    bool quitRequested = false;
    // The last solve that ran its passes, and the digest of the inputs it solved.
    std::optional<SolveSummary> lastSolve;
    uint64_t lastSolveInputs = 0;
};

// The devices are the caller's: main() passes the real ones, a test its
// doubles; each outlives the App.
struct App {
    App(Terminal& terminal, GraphicsDisplay& picture, Printer& printerDevice, Clock& clockDevice)
        : tk(terminal),
          menus(tk.screen(), terminal),
          display(&picture),
          printer(&printerDevice),
          clock(&clockDevice) {
        tk.AttachMenuBar(menus);
    }

    Network net;
    RunValues run;
    Toolkit tk;
    MenuBar menus;
    GraphicsDisplay* display;  // shows the network plot
    Printer* printer;
    Clock* clock;  // the progress throttle's
    RandomSource random;
    IterationRecorder iterations;  // the passes of the last Hardy Cross run
    std::string startDirectory;    // current directory at start-up
    std::string installDirectory;  // where the program and its data files live
    ReportChannel report;
};

}  // namespace pna
