/*
 * Reports a running calculation on the console and puts its findings to the user as alerts.
 * Results of the passes go to app_.iterations whether or not their line is shown. Most progress
 * lines first ask ProgressDue, which measures the time since Show last flushed the console and
 * stamped lastShown_. Respond works the other way, turning a finding into labelled buttons and the
 * pressed button back into an Answer.
 */
#include "ui/analysis_screen.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "format/format_by_template.hpp"
#include "format/number_text.hpp"
#include "model/checked_math.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

// About one frame of a display: faster progress output would not be seen.
constexpr auto kDisplayFrame = std::chrono::milliseconds(30);
// The fallback for findings without a frame of their own. For the kinds below, overload resolution
// prefers the plain function to this template, so a new kind needs an overload only if its text
// does not suit kMessageFrame.
template <typename Kind>
Rect FrameOf(const Kind&) {
    return kMessageFrame;
}
Rect FrameOf(const ReferenceNodeNotSupplying&) {
    return MessageFrameTo(16);
}
Rect FrameOf(const SharedPipeSameSign&) {
    return {9, 5, 16, 75};
}
Rect FrameOf(const LoopChainBroken&) {
    return {9, 5, 21, 75};
}
Rect FrameOf(const PipeWithoutLength&) {
    return MessageFrameTo(18);
}

std::string ChangeLoop(int loop) {
    return "Change Loop " + NumberText(static_cast<int16_t>(loop));
}

// The two loop answers read the loop numbers out of a SharedPipeSameSign, and std::get throws if
// the finding holds another kind, so they may be offered only with that one. Closed has no button
// and gives an empty label.
std::string ButtonLabel(const Finding& finding, Answer answer) {
    switch (answer) {
        case Answer::Cancel:
            return "Cancel";
        case Answer::Correct:
            return "Correct";
        case Answer::ChangeFirstLoop:
            return ChangeLoop(std::get<SharedPipeSameSign>(finding).firstLoop);
        case Answer::ChangeOtherLoop:
            return ChangeLoop(std::get<SharedPipeSameSign>(finding).otherLoop);
        case Answer::EditPipes:
            return "Edit Pipes";
        case Answer::EditLoop:
            return "Edit Loop";
        case Answer::EditBoth:
            return "Edit Both";
        case Answer::Closed:
            break;
    }
    return "";
}

// A number written as an item of a line: its text and one blank.
std::string Item(int number) {
    return NumberText(static_cast<int16_t>(number)) + " ";
}

}  // namespace

void AnalysisScreen::CheckPassed() {
    Message("There are no inconsistencies found in your input data.", 12);
}

void AnalysisScreen::FlowsStarted() {
    app_.iterations.FlowsStarted();
    // Cleared for each run, so that FlowsBalanced does not take a line shown in an earlier run for
    // this one's.
    lastPassShown_ = false;
    Console& console = app_.tk.console();
    console.Locate(12, 20);
    console.Print("****** CALCULATING FLOWS. PLEASE STANDBY    ******");
    // The text is printed in either case; only the flush is held back when the last one was too
    // recent.
    if (ProgressDue()) Show();
}

void AnalysisScreen::LoopsCorrected(const PassDetail& pass) {
    app_.iterations.LoopsCorrected(pass);
}

void AnalysisScreen::PassDone(const PassReport& pass) {
    app_.iterations.PassDone(pass);
    // Step mode shows every pass, since the user is asked for a key after each; otherwise passes
    // that come too fast are skipped.
    lastPassShown_ = stepMode_ || ProgressDue();
    if (lastPassShown_) WritePass(pass);
    if (stepMode_) {
        app_.tk.console().WaitKey();
        // Stamped again after the key, so that the time spent waiting does not count towards the
        // next display frame.
        lastShown_ = app_.clock->Now();
    }
}

void AnalysisScreen::FlowsBalanced(const PassReport& last) {
    app_.iterations.FlowsBalanced(last);
    // Writes the final pass if PassDone skipped it, and does not write it twice if it was shown.
    if (!lastPassShown_) WritePass(last);
    RedrawMainScreen(app_);
}

void AnalysisScreen::HeadSweepDone(const HeadSweep&) {
    Console& console = app_.tk.console();
    console.Locate(12, 20);
    console.Print("****** CALCULATING HEADS. PLEASE ");
    console.Color(30);  // yellow, blinking
    console.Print("STANDBY ");
    console.Color(0);
    console.Print("******");
    console.NewLine();
    if (ProgressDue()) Show();
}

void AnalysisScreen::SolveDone(const SolveSummary& summary) {
    app_.run.lastSolve = summary;
    // Taken together with the summary, so that the fingerprint describes the inputs as they stand
    // when the solve ends.
    app_.run.lastSolveInputs = InputFingerprint(app_.net);
    RedrawMainScreen(app_);
}

void AnalysisScreen::WalkStepTaken(const WalkStep& step) {
    if (ProgressDue()) WriteStep(step);
}

void AnalysisScreen::WalksEnded(const WalkStep& last) {
    if (last.pipe != 0) WriteStep(last);  // the last step stays, however fast the walks ran
}

void AnalysisScreen::FlowsAssumed() {
    RedrawMainScreen(app_);
    Message(
        "Flow Assumptions Made.|Use <Calculate>, <Hardy Cross> to|calculate the actual flows in "
        "the|network|",
        15);
}

Answer AnalysisScreen::Respond(const Finding& finding) {
    const std::span<const Answer> offered = OfferedAnswers(finding);
    // Labels beyond the offered answers stay empty. The loop also stops at three, the number of
    // labels handed to the alert.
    std::array<std::string, 3> labels;
    for (std::size_t i = 0; i < offered.size() && i < labels.size(); ++i)
        labels[i] = ButtonLabel(finding, offered[i]);
    // The visit calls FrameOf with the kind the finding holds, which selects the matching
    // overload.
    const Rect frame = std::visit([](const auto& kind) { return FrameOf(kind); }, finding);
    const int button =
        app_.tk.ShowAlert({FindingText(finding), frame, {labels[0], labels[1], labels[2]}});
    // Buttons count from 1 and answers from 0: with two answers offered, button 2 gives
    // offered[1], while 0 or 3 gives Closed.
    if (button < 1 || button > static_cast<int>(offered.size())) return Answer::Closed;
    return offered[button - 1];
}

// Without a repair form the call does nothing, as for EditLoop.
void AnalysisScreen::EditPipe(int pipe) {
    if (repairs_.pipe) repairs_.pipe(app_, pipe);
}

void AnalysisScreen::EditLoop(int loop) {
    if (repairs_.loop) repairs_.loop(app_, loop);
}

// True before anything has been shown, and then from 30 milliseconds after the last Show: at 29 a
// line is still held back.
bool AnalysisScreen::ProgressDue() const {
    return !lastShown_ || app_.clock->Now() - *lastShown_ >= kDisplayFrame;
}

// The time is read after the flush, so a slow flush does not use up the wait before the next line.
void AnalysisScreen::Show() {
    app_.tk.console().Flush();
    lastShown_ = app_.clock->Now();
}

void AnalysisScreen::WritePass(const PassReport& pass) {
    Console& console = app_.tk.console();
    console.Locate(13, 5);
    console.Print(FormatByTemplate("ITERATION ### TOLERANCE: #.###^^^^ CORRELATION #.###^^^^",
                                   {ToInteger(pass.pass), pass.tolerance, pass.correction}));
    Show();
}

void AnalysisScreen::WriteStep(const WalkStep& step) {
    Console& console = app_.tk.console();
    console.Locate(14, 12);
    // Blanks columns 12 to 61 first, so that a step with shorter numbers leaves no tail of the one
    // before.
    console.Print(std::string(50, ' '));
    console.Locate(14, 12);
    console.Print("**** Following Pipe " + Item(step.pipe) + " From Node " + Item(step.from) +
                  " To Node " + Item(step.to) + " ****");
    console.Locate(13, 16);
    console.Print("**** Node Flow Unaccounted for " + NumberText(step.unaccounted) + " " + " ****");
    Show();
}

void AnalysisScreen::Message(const char* text, int bottomRow) {
    app_.tk.ShowAlert({text, MessageFrameTo(bottomRow)});
}

}  // namespace pna
