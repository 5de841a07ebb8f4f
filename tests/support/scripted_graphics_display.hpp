#pragma once
// A graphics display that keeps what it is given instead of showing it: the
// picture for pixel and label checks, and the order of the calls. Its key comes
// from the terminal, so a scripted test's keys stay one sequence.

#include <optional>

#include "toolkit/graphics_display.hpp"
#include "toolkit/terminal.hpp"

namespace pna {

class ScriptedGraphicsDisplay : public GraphicsDisplay {
  public:
    explicit ScriptedGraphicsDisplay(Terminal& terminal) : terminal_(terminal) {}

    // Keeps a copy of the picture, then waits for the terminal's next key.
    int ShowPicture(const FrameGraphics& picture) override;
    void ReturnToText() override;

    // The last picture shown, if any.
    std::optional<FrameGraphics> lastPicture;
    int pictures = 0;     // pictures shown
    int returns = 0;      // returns to the text screen from a picture
    bool onView = false;  // a picture is on view now

  private:
    Terminal& terminal_;
};

}  // namespace pna
