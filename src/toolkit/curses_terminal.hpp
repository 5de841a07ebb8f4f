#pragma once
// The real terminal, through ncurses: presents the 80x25 cell screen at the
// top left of the terminal and reads keys and the mouse.

#include <optional>
#include <string>

#include "toolkit/cell_screen.hpp"
#include "toolkit/function_keys.hpp"
#include "toolkit/key_decoder.hpp"
#include "toolkit/terminal.hpp"

namespace pna {

// Whether the terminal that TERM names is known and can place the cursor, which
// a full screen needs (TERM=dumb cannot); when not, says so on standard error.
bool TerminalCanAddress();

class CursesTerminal : public Terminal {
  public:
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void Present(const CellScreen& screen) override;
    InputEvent WaitEvent() override;
    std::optional<InputEvent> PollEvent() override;
    void Beep() override;
    void ShowStatusLine(std::string_view text) override;

  private:
    // How long the rest of a held escape sequence or UTF-8 character may take.
    static constexpr int kSequenceRestMs = 25;
    // Failed blocking reads in a row with the input still signalled: its end.
    static constexpr int kEmptyReadsAtEnd = 3;

    // One event, waiting for it when block is set; throws InputClosed at the
    // end of the input.
    std::optional<InputEvent> ReadEvent(bool block);
    void DecodeMouse();
    bool InputEnded();
    bool Fits() const;
    std::optional<InputEvent> Seen(std::optional<InputEvent> event) const;
    void ShowSizeNotice();
    void HandleResize();
    void DrawCell(int row, int col, const Cell& cell);
    void DrawStatusLine();
    int ColorPair(int fore, int back) const;

    CellScreen wanted_;  // what the program last presented
    CellScreen shown_;   // what the terminal shows
    bool everShown_ = false;
    std::string status_;
    bool statusShown_ = false;
    bool utf8_ = false;
    bool colors_ = false;
    bool brightColors_ = false;
    ExtendedKeys extended_;
    KeyDecoder decoder_;
    int emptyReads_ = 0;
};

}  // namespace pna
