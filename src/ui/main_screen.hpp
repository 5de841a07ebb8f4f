#pragma once
// The main screen: the menu bar over the dotted blue background.

#include "app/app.hpp"

namespace pna {

// Repaints the whole main screen (menu bar and background) and leaves the
// mouse pointer visible; wipes whatever was on the screen.
void RedrawMainScreen(App& app);

}  // namespace pna
