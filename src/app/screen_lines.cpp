/*
 * Turns the line writer's output into calls on a console it borrows; Close only flushes.
 */
#include "app/screen_lines.hpp"

#include "toolkit/console.hpp"

namespace pna {

void ScreenLines::ClearScreen() {
    console_.Cls();
    // Cls reaches the console alone, so the writer's line restarts separately.
    RestartLine();
}

void ScreenLines::WaitKey() {
    console_.WaitKey();
}

void ScreenLines::Close() {
    console_.Flush();
}

void ScreenLines::Emit(std::string_view bytes) {
    console_.Print(bytes);
}

void ScreenLines::EmitLineEnd() {
    console_.NewLine();
}

}  // namespace pna
