#pragma once
// The network plot on the real terminal, beside the CursesTerminal that shows
// the text screen: a sixel or kitty picture where the terminal answers that it
// has one, else the cell rendering painted through curses. The terminal is
// asked once, at start-up; each picture goes by its answer as it stands.

#include <memory>

#include "toolkit/curses_terminal.hpp"
#include "toolkit/graphics_display.hpp"
#include "toolkit/terminal_picture.hpp"

namespace pna {

class CursesGraphicsDisplay : public GraphicsDisplay {
  public:
    // Asks the terminal what it can show; its answers and keys are read through
    // `terminal`, which must outlive the display.
    explicit CursesGraphicsDisplay(CursesTerminal& terminal);
    ~CursesGraphicsDisplay() override;
    CursesGraphicsDisplay(const CursesGraphicsDisplay&) = delete;
    CursesGraphicsDisplay& operator=(const CursesGraphicsDisplay&) = delete;

    int ShowPicture(const FrameGraphics& picture) override;
    void ReturnToText() override;

  private:
    CursesTerminal& terminal_;
    std::unique_ptr<PictureLink> link_;
    PictureChoice shown_;  // how the picture on view was shown
    bool onView_ = false;
    bool resized_ = false;  // the terminal changed size while the picture was on view
};

}  // namespace pna
