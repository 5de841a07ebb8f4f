#pragma once
// An App on test devices: the terminal the test scripts, a display that keeps
// the picture and takes its key from that terminal, a printer that captures the
// bytes and a clock that stands still until the test moves it.

#include "app/app.hpp"
#include "support/capture_printer.hpp"
#include "support/manual_clock.hpp"
#include "support/scripted_graphics_display.hpp"

namespace pna {

struct TestDevices {
    explicit TestDevices(Terminal& terminal) : keptDisplay(terminal) {}
    ScriptedGraphicsDisplay keptDisplay;
    CapturePrinter capture;
    ManualClock manualClock;
};

// The devices come first, so that they outlive the App built on them.
class TestApp : public TestDevices, public App {
  public:
    explicit TestApp(Terminal& terminal)
        : TestDevices(terminal), App(terminal, keptDisplay, capture, manualClock) {}
};

}  // namespace pna
