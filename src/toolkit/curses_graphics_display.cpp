#include "toolkit/curses_graphics_display.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "graphics/cell_rendering.hpp"
#include "toolkit/keys.hpp"

namespace pna {
namespace {

// How long after start-up the first picture waits for the terminal's answer:
// long enough for a terminal across a slow link, short enough not to be felt.
constexpr std::chrono::milliseconds kQueryBudget{500};

// The controlling terminal's output, written beside curses (its answers come
// among the keys, which the CursesTerminal reads).
class TtyLink : public PictureLink {
  public:
    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;  // the terminal is gone: nothing to show on
            bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    WindowPixels Window() override {
        winsize size{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
        return {size.ws_xpixel, size.ws_ypixel, size.ws_row, size.ws_col};
    }
};

// Colour pairs of the cell rendering, above the ones the text screen uses: one
// per foreground and background of the sixteen colours where the terminal has
// them, else eight foregrounds (bright ones bold) on eight backgrounds.
constexpr int kFirstPicturePair = 160;
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short CursesColorOf(int color, bool bright) {
    return static_cast<short>(kCursesColor[color & 7] + (bright && color >= 8 ? 8 : 0));
}

class PicturePairs {
  public:
    PicturePairs() {
        if (!has_colors()) return;
        bright_ = COLORS >= 16 && COLOR_PAIRS > kFirstPicturePair + 256;
        colors_ = bright_ || COLOR_PAIRS > kFirstPicturePair + 64;
        if (!colors_) return;
        const int shades = bright_ ? 16 : 8;
        for (int fore = 0; fore < shades; ++fore) {
            for (int back = 0; back < shades; ++back) {
                init_pair(static_cast<short>(Pair(fore, back)), CursesColorOf(fore, bright_),
                          CursesColorOf(back, bright_));
            }
        }
    }

    // The pair and attributes of a cell's colours.
    void Of(const TerminalCell& cell, short& pair, attr_t& attrs) const {
        attrs = A_NORMAL;
        pair = 0;
        if (!colors_) return;
        pair = static_cast<short>(Pair(cell.fore, cell.back));
        if (!bright_ && cell.fore >= 8) attrs |= A_BOLD;
    }

  private:
    int Pair(int fore, int back) const {
        const int shades = bright_ ? 16 : 8;
        return kFirstPicturePair + (fore % shades) * shades + back % shades;
    }

    bool colors_ = false;
    bool bright_ = false;
};

const PicturePairs& Pairs() {
    static const PicturePairs pairs;
    return pairs;
}

bool Utf8Locale() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// Without UTF-8 a braille dot pattern shows as a dot, anything else unknown as '?'.
wchar_t ShownGlyph(char32_t glyph, bool utf8) {
    if (utf8 || glyph < 0x80) return static_cast<wchar_t>(glyph);
    return glyph >= 0x2800 && glyph <= 0x28ff ? L'.' : L'?';
}

void PaintCells(WINDOW* window, const CellGrid& grid) {
    const bool utf8 = Utf8Locale();
    const int columns = std::min(grid.columns, COLS);
    for (int row = 1; row <= grid.rows; ++row) {
        for (int col = 1; col <= columns; ++col) {
            const TerminalCell& cell = grid.At(row, col);
            short pair = 0;
            attr_t attrs = A_NORMAL;
            Pairs().Of(cell, pair, attrs);
            const wchar_t text[2] = {ShownGlyph(cell.glyph, utf8), 0};
            cchar_t glyph;
            setcchar(&glyph, text, attrs, pair, nullptr);
            // The last cell of the window reports an error for the cursor's
            // wrap, but is written.
            mvwadd_wch(window, row - 1, col - 1, &glyph);
        }
    }
}

// The whole terminal for the picture, for as long as it is on view.
class PictureWindow {
  public:
    PictureWindow() { Renew(); }
    ~PictureWindow() { delwin(window_); }
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    // A fresh window of the terminal's size, after a resize.
    void Renew() {
        if (window_ != nullptr) delwin(window_);
        window_ = newwin(LINES, COLS, 0, 0);
    }
    WINDOW* get() const { return window_; }

  private:
    WINDOW* window_ = nullptr;
};

// The cell rendering, drawn from a cleared screen: a terminal that printed the
// query it did not understand keeps none of it.
void PaintCellsAfresh(const FrameGraphics& picture, WINDOW* window) {
    werase(window);
    PaintCells(window, RenderCells(picture, LINES));
    clearok(window, TRUE);
    wrefresh(window);
}

// Shows the picture in the window as the terminal's answer allows at its size.
PictureChoice Paint(const FrameGraphics& picture, const QueryAnswer& answer, PictureLink& link,
                    WINDOW* window) {
    const PictureChoice choice = ChoosePicture(answer, link.Window());
    if (window == nullptr) return choice;
    if (choice.kind == PictureKind::Cells) {
        PaintCellsAfresh(picture, window);
        return choice;
    }
    // For a picture the blank window clears the screen and the picture goes over
    // it; the window is not drawn again while it stays untouched.
    werase(window);
    clearok(window, TRUE);
    wrefresh(window);
    try {
        SendPicture(link, picture.frame(), choice);
    } catch (const std::bad_alloc&) {
        // No memory for the picture's bytes, none of them written: the cells.
        PaintCellsAfresh(picture, window);
        return {};
    }
    return choice;
}

}  // namespace

CursesGraphicsDisplay::CursesGraphicsDisplay(CursesTerminal& terminal)
    : terminal_(terminal), link_(std::make_unique<TtyLink>()) {
    // Asked at once, so that the answer has come by the first picture; it comes
    // among the keys, whose reader takes it out. Where the terminal prints the
    // query instead, the next refresh paints the whole screen afresh.
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return;
    link_->Write(PictureQuery());
    terminal_.Answers().Asked(PictureAnswers::Clock::now(), kQueryBudget);
    clearok(curscr, TRUE);
}

CursesGraphicsDisplay::~CursesGraphicsDisplay() {
    // An answer still on its way would reach the shell after the program ends.
    try {
        terminal_.AwaitAnswers();
    } catch (const InputClosed&) {
        // Ctrl-C at the size notice: nothing more to wait for.
    }
}

int CursesGraphicsDisplay::ShowPicture(const FrameGraphics& picture) {
    terminal_.AwaitAnswers();
    const QueryAnswer answer = terminal_.Answers().Known();
    onView_ = true;
    curs_set(0);
    PictureWindow window;
    shown_ = Paint(picture, answer, *link_, window.get());
    // Mouse actions are no keys. A blocking read fails only when input has ended
    // (or a signal broke in): that ends the picture too, and the text screen's
    // own read sees what happened.
    for (;;) {
        if (window.get() == nullptr) return KeyNone;  // no memory for it: nothing to wait on
        InputEvent event;
        switch (terminal_.ReadBeside(event)) {
            case CursesTerminal::Read::Event:
                if (event.kind == InputEvent::Kind::Key) return event.key;
                break;
            case CursesTerminal::Read::Resize:
                resized_ = true;
                if (shown_.kind != PictureKind::Cells) ClearPicture(*link_, shown_);
                window.Renew();
                shown_ = Paint(picture, answer, *link_, window.get());
                break;
            case CursesTerminal::Read::Nothing:
                return KeyNone;
        }
    }
}

void CursesGraphicsDisplay::ReturnToText() {
    if (!onView_) return;
    onView_ = false;
    if (shown_.kind != PictureKind::Cells) ClearPicture(*link_, shown_);
    // Everything the text screen had, redrawn from scratch over the picture.
    touchwin(stdscr);
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    // The text screen learns of a new size the way it always does.
    if (resized_) ungetch(KEY_RESIZE);
    resized_ = false;
}

}  // namespace pna
