#include "toolkit/curses_terminal.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/exit_cleanup.hpp"
#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"

namespace pna {

namespace {

// What a signal handler needs to put the terminal back: the line settings from
// before start-up and the bytes that leave the alternate screen, show the
// cursor, reset colours, leave keypad mode and stop mouse reports. A handler can
// reach nothing but static storage, so this is the one piece of file-level state.
struct SignalRestore {
    termios saved{};
    bool haveSaved = false;
    char bytes[256] = {};
    size_t length = 0;
};
SignalRestore gRestore;

void AppendRestore(const char* text) {
    if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
    const size_t n = std::strlen(text);
    if (gRestore.length + n >= sizeof gRestore.bytes) return;
    std::memcpy(gRestore.bytes + gRestore.length, text, n);
    gRestore.length += n;
}

void RestoreTerminal() {
    if (gRestore.length > 0) {
        [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, gRestore.bytes, gRestore.length);
    }
    if (gRestore.haveSaved) tcsetattr(STDIN_FILENO, TCSAFLUSH, &gRestore.saved);
}

void InstallSignalRestore() {
    // A picture half written (a sixel's DCS, a kitty APC) is ended first, or the
    // terminal would take all that follows as its data; elsewhere ST does nothing.
    AppendRestore("\033\\");
    for (const char* capability : {"sgr0", "op", "cnorm", "rmkx"})
        AppendRestore(tigetstr(const_cast<char*>(capability)));
    AppendRestore("\033[?1000l\033[?1002l\033[?1003l\033[?1006l");
    AppendRestore(tigetstr(const_cast<char*>("rmcup")));
    SetTerminalRestore(RestoreTerminal);
    InstallExitCleanup();
}

// DOS colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 white) to the curses order.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

chtype AsciiGlyph(unsigned char ch) {
    switch (ch) {
        case 196:
        case 205:
            return ACS_HLINE;
        case 179:
        case 186:
            return ACS_VLINE;
        case 218:
        case 201:
            return ACS_ULCORNER;
        case 191:
        case 187:
            return ACS_URCORNER;
        case 192:
        case 200:
            return ACS_LLCORNER;
        case 217:
        case 188:
            return ACS_LRCORNER;
        case 195:
        case 204:
            return ACS_LTEE;
        case 180:
        case 185:
            return ACS_RTEE;
        case 194:
        case 203:
            return ACS_TTEE;
        case 193:
        case 202:
            return ACS_BTEE;
        case 197:
        case 206:
            return ACS_PLUS;
        case 250:
        case 249:
        case 7:
            return ACS_BULLET;
        case 219:
            return ACS_BLOCK;
        case 176:
        case 177:
        case 178:
            return ACS_CKBOARD;
        case 24:
            return ACS_UARROW;
        case 25:
            return ACS_DARROW;
        case 26:
            return ACS_RARROW;
        case 27:
            return ACS_LARROW;
        case 4:
            return ACS_DIAMOND;
        default:
            break;
    }
    if (ch >= 32 && ch < 127) return ch;
    return ch == 0 ? ' ' : '?';
}

}  // namespace

bool TerminalCanAddress() {
    const char* name = std::getenv("TERM");
    const std::string term = name != nullptr ? name : "";
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
        std::fprintf(stderr, "pna: the terminal type \"%s\" is not known here\n", term.c_str());
        return false;
    }
    const char* cursorAddress = tigetstr(const_cast<char*>("cup"));
    const bool addressable =
        cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
    if (!addressable) {
        std::fprintf(stderr,
                     "pna: the terminal type \"%s\" cannot place the cursor, which PNA's screen "
                     "needs; run it in a terminal such as xterm\n",
                     term.c_str());
    }
    return addressable;
}

CursesTerminal::CursesTerminal() {
    if (tcgetattr(STDIN_FILENO, &gRestore.saved) == 0) gRestore.haveSaved = true;
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    set_escdelay(25);  // Esc must answer at once
    initscr();
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    curs_set(0);
    if (has_colors()) {
        start_color();
        colors_ = true;
        brightColors_ = COLORS >= 16 && COLOR_PAIRS >= 129;
        const int fores = brightColors_ ? 16 : 8;
        for (int fore = 0; fore < fores; ++fore) {
            for (int back = 0; back < 8; ++back) {
                const int pair = ColorPair(fore, back);
                if (pair <= 0 || pair >= COLOR_PAIRS) continue;
                const short curses =
                    static_cast<short>(kCursesColor[fore & 7] + (fore >= 8 ? 8 : 0));
                init_pair(static_cast<short>(pair), curses, kCursesColor[back]);
            }
        }
        if (!brightColors_) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }
    mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED, nullptr);
    mouseinterval(0);
    extended_ = TerminalExtendedKeys();
    InstallSignalRestore();
    clear();
    refresh();
}

CursesTerminal::~CursesTerminal() {
    SetTerminalRestore(nullptr);
    endwin();
    // The program ends on a cleared screen.
    std::fputs("\033[H\033[2J", stdout);
    std::fflush(stdout);
}

int CursesTerminal::ColorPair(int fore, int back) const {
    if (brightColors_) return 1 + fore * 8 + back;
    // Eight colours: pair 0 is white on black by default and cannot be changed.
    // Black on black shares it too: such text is never meant to be read.
    const int pair = (fore & 7) * 8 + back;
    return pair == 7 * 8 ? 0 : pair;
}

bool CursesTerminal::Fits() const {
    return LINES >= CellScreen::Rows && COLS >= CellScreen::Cols;
}

void CursesTerminal::ShowSizeNotice() {
    erase();
    attrset(A_NORMAL);
    mvaddnstr(0, 0, "PNA needs a terminal of at least 80 x 25. Please enlarge it.", COLS);
    refresh();
}

void CursesTerminal::HandleResize() {
    // The kernel's size: ncurses keeps to LINES and COLUMNS of the environment
    // on every resize, and those may be wrong for good.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS))
        resizeterm(size.ws_row, size.ws_col);
    clear();
    everShown_ = false;
    statusShown_ = false;
    if (Fits()) {
        Present(wanted_);
    } else {
        ShowSizeNotice();
    }
}

void CursesTerminal::DrawCell(int row, int col, const Cell& cell) {
    attr_t attrs = A_NORMAL;
    if (cell.blink) attrs |= A_BLINK;
    int pair = 0;
    if (colors_) {
        pair = ColorPair(cell.fore, cell.back);
        if (!brightColors_ && cell.fore >= 8) attrs |= A_BOLD;
    } else {
        if (cell.back == 7) attrs |= A_REVERSE;
        if (cell.fore >= 8) attrs |= A_BOLD;
    }
    if (utf8_) {
        wchar_t text[2] = {static_cast<wchar_t>(cell.ch == 0 ? U' ' : Cp437ToUnicode(cell.ch)), 0};
        cchar_t glyph;
        setcchar(&glyph, text, attrs, static_cast<short>(pair), nullptr);
        mvadd_wch(row - 1, col - 1, &glyph);
    } else {
        mvaddch(row - 1, col - 1, AsciiGlyph(cell.ch) | attrs | COLOR_PAIR(pair));
    }
}

void CursesTerminal::ShowStatusLine(std::string_view text) {
    status_ = text;  // drawn again even when unchanged: a picture may have covered it
    statusShown_ = false;
}

// Row 26 in reverse video, only in a terminal taller than the screen.
void CursesTerminal::DrawStatusLine() {
    statusShown_ = true;
    if (LINES <= CellScreen::Rows) return;
    std::string line = status_;
    line.resize(CellScreen::Cols, ' ');
    attrset(A_REVERSE);
    mvaddnstr(CellScreen::Rows, 0, line.c_str(), std::min(COLS, CellScreen::Cols));
    attrset(A_NORMAL);
}

void CursesTerminal::Present(const CellScreen& screen) {
    wanted_ = screen;
    if (!Fits()) {
        ShowSizeNotice();
        return;
    }
    for (int row = 1; row <= CellScreen::Rows; ++row) {
        for (int col = 1; col <= CellScreen::Cols; ++col) {
            const Cell& cell = screen.At(row, col);
            // The bottom-right cell is drawn too: ncurses handles the scroll risk.
            if (everShown_ && cell == shown_.At(row, col)) continue;
            DrawCell(row, col, cell);
            shown_.Put(row, col, cell);
        }
    }
    everShown_ = true;
    if (!statusShown_) DrawStatusLine();
    if (screen.cursor.visible) {
        curs_set(1);
        move(screen.cursor.row - 1, screen.cursor.col - 1);
    } else {
        curs_set(0);
    }
    refresh();
}

void CursesTerminal::DecodeMouse() {
    MEVENT mouse;
    if (getmouse(&mouse) != OK) return;
    const int row = mouse.y + 1;
    const int col = mouse.x + 1;
    if (mouse.bstate & BUTTON1_PRESSED) decoder_.Event(InputEvent::MouseDown(row, col));
    if (mouse.bstate & BUTTON1_RELEASED) decoder_.Event(InputEvent::MouseUp(row, col));
    if (mouse.bstate & BUTTON1_CLICKED) {
        decoder_.Event(InputEvent::MouseDown(row, col));
        decoder_.Event(InputEvent::MouseUp(row, col));
    }
}

bool CursesTerminal::InputEnded() {
    // A blocking read that gives nothing was woken by a signal, or the input has
    // ended: then it stays readable (or hung up) and every read fails at once.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const bool ready = poll(&input, 1, 0) > 0 && input.revents != 0;
    emptyReads_ = ready ? emptyReads_ + 1 : 0;
    return emptyReads_ >= kEmptyReadsAtEnd;
}

namespace {

// The size notice's ways out, for a window that will not grow. Ctrl-X, the
// program's own way out, is a key; Ctrl-C, which raw input brings as a byte and
// not as a signal, is no key of the program's and ends it only there.
constexpr int kCtrlC = 3;
bool EndsTheProgram(const InputEvent& event) {
    return event.kind == InputEvent::Kind::Key && event.key == KeyCtrlX;
}

}  // namespace

std::optional<InputEvent> CursesTerminal::ReadEvent(bool block) {
    for (;;) {
        if (std::optional<InputEvent> event = decoder_.Next()) return event;
        // The rest of a held sequence comes at once or not at all. ncurses has
        // already waited ESCDELAY behind an Esc, so only a byte it holds can follow.
        const int rest = decoder_.HoldingEsc() ? 0 : kSequenceRestMs;
        timeout(decoder_.Holding() ? rest : block ? -1 : 0);
        const int ch = getch();
        if (ch == ERR) {
            if (decoder_.Holding()) {
                decoder_.Timeout();
                continue;
            }
            if (!block) return std::nullopt;
            if (InputEnded()) throw InputClosed();
            continue;
        }
        emptyReads_ = 0;
        if (ch == KEY_RESIZE) {
            HandleResize();
            return std::nullopt;
        }
        if (ch == KEY_MOUSE) {
            DecodeMouse();
        } else if (ch >= KEY_MIN) {
            if (const int key = DecodeFunctionKey(ch, extended_); key != 0)
                decoder_.Event(InputEvent::Press(key));
        } else if (ch == kCtrlC && !Fits()) {
            throw InputClosed();  // a way out of the size notice
        } else {
            decoder_.Byte(static_cast<unsigned char>(ch));
        }
    }
}

// While the terminal is too small the screen cannot be seen: input is dropped
// but for the program's end, taken as when the input ends.
std::optional<InputEvent> CursesTerminal::Seen(std::optional<InputEvent> event) const {
    if (!event || Fits()) return event;
    if (EndsTheProgram(*event)) throw InputClosed();
    return std::nullopt;
}

InputEvent CursesTerminal::WaitEvent() {
    for (;;) {
        if (std::optional<InputEvent> event = Seen(ReadEvent(true))) return *event;
    }
}

std::optional<InputEvent> CursesTerminal::PollEvent() {
    return Seen(ReadEvent(false));
}

void CursesTerminal::Beep() {
    beep();
}

}  // namespace pna
