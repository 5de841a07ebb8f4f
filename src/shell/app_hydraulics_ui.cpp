/*
 * Passes the hydraulic routines' alerts, edits and progress output on to the app's toolkit, forms
 * and console. Progress is paced by lastShown_: ProgressDue measures the time since it, and Show
 * and WaitKey set it anew.
 */
#include "shell/app_hydraulics_ui.hpp"

#include "forms/loop_form.hpp"
#include "forms/pipe_form.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {
// About one frame of a display: faster progress output would not be seen.
constexpr auto kDisplayFrame = std::chrono::milliseconds(30);
}  // namespace

int AppHydraulicsUi::Alert(std::string_view text, int row1, int col1, int row2, int col2,
                           std::string_view label1, std::string_view label2,
                           std::string_view label3) {
    return app_.tk.ShowAlert(4, text, row1, col1, row2, col2, label1, label2, label3);
}

void AppHydraulicsUi::EditPipe(int pipe) {
    PipeForm(app_, pipe);
}

void AppHydraulicsUi::EditLoop(int loop) {
    LoopForm(app_, loop);
}

void AppHydraulicsUi::Locate(int row, int col) {
    app_.tk.console().Locate(row, col);
}

void AppHydraulicsUi::Color(int fore) {
    app_.tk.console().Color(fore);
}

void AppHydraulicsUi::Print(std::string_view text) {
    app_.tk.console().Print(text);
}

void AppHydraulicsUi::NewLine() {
    app_.tk.console().NewLine();
}

bool AppHydraulicsUi::ProgressDue(bool last) {
    // The last output is due whatever the time; otherwise 20 ms after a Show is too early and 30
    // ms is enough.
    return last || std::chrono::steady_clock::now() - lastShown_ >= kDisplayFrame;
}

void AppHydraulicsUi::Show() {
    app_.tk.console().Flush();
    lastShown_ = std::chrono::steady_clock::now();
}

void AppHydraulicsUi::WaitKey() {
    app_.tk.console().WaitKey();
    // The frame is counted from the key press, so the time spent waiting does not make the next
    // output due at once.
    lastShown_ = std::chrono::steady_clock::now();
}

void AppHydraulicsUi::RedrawMainScreen() {
    // The qualified name reaches the free function; the bare one would find this member, which
    // takes no argument.
    pna::RedrawMainScreen(app_);
}

}  // namespace pna
