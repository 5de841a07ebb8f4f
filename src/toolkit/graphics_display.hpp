#pragma once
// The seam between the network plot and the terminal that shows it: the drawn
// graphics screen shown in place of the text screen until a key, then the text
// screen back as it was. A terminal picture or a cell rendering in the program,
// a kept copy in tests.

#include "graphics/frame_graphics.hpp"

namespace pna {

class GraphicsDisplay {
  public:
    virtual ~GraphicsDisplay() = default;

    // Shows the picture, with its texts, and waits for a key; returns that key
    // (a Key code). Mouse actions do not end the picture.
    virtual int ShowPicture(const FrameGraphics& picture) = 0;
    // Back to the text screen exactly as it was before the picture, with the
    // terminal's state restored; nothing happens when no picture is on view.
    virtual void ReturnToText() = 0;
};

// Keeps a picture on view for one scope: the text screen comes back when it ends,
// by a key or by a failure on the way.
class PictureOnView {
  public:
    explicit PictureOnView(GraphicsDisplay& display) : display_(display) {}
    ~PictureOnView() { display_.ReturnToText(); }
    PictureOnView(const PictureOnView&) = delete;
    PictureOnView& operator=(const PictureOnView&) = delete;

    int Show(const FrameGraphics& picture) { return display_.ShowPicture(picture); }

  private:
    GraphicsDisplay& display_;
};

}  // namespace pna
