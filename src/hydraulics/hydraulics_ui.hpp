#pragma once
// What the hydraulic routines need from the screen: their questions (alerts and
// the pipe and loop forms), their progress lines written straight onto the
// console, a key wait and the main-screen repaint. The dialog layer implements
// it; tests script it. Nothing here knows how the screen is drawn.

#include <string_view>

namespace pna {

class HydraulicsUi {
  public:
    virtual ~HydraulicsUi() = default;

    // ShowAlert with style 4 (lines centred, "|" breaks a line) in the frame
    // row1,col1 - row2,col2; returns the button chosen, 1 to 3, or 0 when the
    // alert was left without one. Empty labels mean no button.
    virtual int Alert(std::string_view text, int row1, int col1, int row2, int col2,
                      std::string_view label1 = {}, std::string_view label2 = {},
                      std::string_view label3 = {}) = 0;

    // The pipe form / loop form for one item, as the consistency check's repair.
    virtual void EditPipe(int pipe) = 0;
    virtual void EditLoop(int loop) = 0;

    // Console output outside any window, into the screen (not yet the terminal).
    virtual void Locate(int row, int col) = 0;
    virtual void Color(int fore) = 0;  // 0-15, 16-31 the same blinking
    virtual void Print(std::string_view text) = 0;
    virtual void NewLine() = 0;

    // Whether a progress line written now would be seen: true at most at display
    // rate, and always for the last line of a run (`last`). The routines only
    // format a line that is due, so a fast solve is not slowed by its progress.
    virtual bool ProgressDue(bool last) = 0;
    // Sends the screen to the terminal now.
    virtual void Show() = 0;

    // Shows the screen and waits for any key; the key is consumed.
    virtual void WaitKey() = 0;
    // Repaints the menu bar and the dotted background.
    virtual void RedrawMainScreen() = 0;
};

}  // namespace pna
