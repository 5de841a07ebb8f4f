#pragma once
// The network plot on the real terminal, beside the CursesTerminal that shows
// the text screen: a sixel or kitty picture where the terminal answers that it
// has one, else the cell rendering painted through curses. The choice is made
// once, at the first picture of the run.

#include <memory>
#include <optional>

#include "toolkit/graphics_display.hpp"
#include "toolkit/terminal_picture.hpp"

namespace pna {

class CursesGraphicsDisplay : public GraphicsDisplay {
  public:
    // Needs curses started (a CursesTerminal alive) for as long as it is used.
    CursesGraphicsDisplay();
    ~CursesGraphicsDisplay() override;
    CursesGraphicsDisplay(const CursesGraphicsDisplay&) = delete;
    CursesGraphicsDisplay& operator=(const CursesGraphicsDisplay&) = delete;

    int ShowPicture(const FrameGraphics& picture) override;
    void ReturnToText() override;

  private:
    std::unique_ptr<PictureLink> link_;
    std::optional<QueryAnswer> answer_;  // the terminal's answer, asked once
    PictureChoice shown_;                // how the picture on view was shown
    bool onView_ = false;
    bool resized_ = false;  // the terminal changed size while the picture was on view
};

}  // namespace pna
