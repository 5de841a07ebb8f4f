/*
 * Keeps a copy of each picture and drops events other than keys while waiting; ReturnToText counts
 * only when a picture is on view.
 */
#include "support/scripted_graphics_display.hpp"

namespace pna {

int ScriptedGraphicsDisplay::ShowPicture(const FrameGraphics& picture) {
    lastPicture = picture;
    ++pictures;
    onView = true;
    for (;;) {
        const InputEvent event = terminal_.WaitEvent();
        if (event.kind == InputEvent::Kind::Key) return event.key;
    }
}

void ScriptedGraphicsDisplay::ReturnToText() {
    if (!onView) return;
    onView = false;
    ++returns;
}

}  // namespace pna
