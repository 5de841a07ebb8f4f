#pragma once
// The bytes a terminal sends, as the program's events: characters in UTF-8, Esc
// and Alt+key, the cursor and function keys of xterm-style escape sequences, the
// xterm mouse reports (X10 and SGR) and bracketed paste as typed text. The
// terminal's answers to a query come in the same stream, whenever the terminal
// sends them; they are told apart and never become keys. Pure, so that table
// tests and a fuzzer can drive it without a terminal.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/terminal.hpp"

namespace pna {

// A character (not an escape sequence): its key code, 0 to ignore.
int DecodeCharacter(uint32_t ch);
// The key that followed an Esc at once: Alt+that key, or 0 when it is no Alt
// combination (then Esc and the key count on their own).
int DecodeAltFollower(uint32_t ch);
// The numbers of a parameter run "1;5": empty or unreadable ones are 0.
std::vector<int> ParameterNumbers(std::string_view text);
// Whether a control sequence is the device attributes answer, CSI ? ... c.
bool IsDeviceAttributes(std::string_view parameters, char final);

// Where the terminal's answers go, each whole and taken apart as read: a control
// sequence ESC [ parameters final (the window size, final t; the device
// attributes, parameters from ?, final c) or an application program command
// ESC _ body ESC \.
class AnswerSink {
  public:
    virtual ~AnswerSink() = default;
    virtual void ControlAnswer(std::string_view parameters, char final) = 0;
    virtual void CommandAnswer(std::string_view body) = 0;
};

class KeyDecoder {
  public:
    // Answers go to `answers`; without one they are dropped.
    explicit KeyDecoder(AnswerSink* answers = nullptr) : answers_(answers) {}

    // Takes one byte from the terminal.
    void Byte(unsigned char byte);
    // An event decoded elsewhere (ncurses' terminfo keys and mouse): what is held
    // before it is settled first, as if the wait for its rest had ended.
    void Event(const InputEvent& event);
    // The wait for the rest of a held sequence has ended: a lone Esc is Esc, an
    // incomplete sequence or character is dropped.
    void Timeout();
    // Whether the bytes of an unfinished sequence are held.
    bool Holding() const { return state_ != State::Ground; }
    // Whether all that is held is an Esc: what follows it at once makes Alt+key.
    bool HoldingEsc() const { return state_ == State::Escape; }
    // The next decoded event, in the order the bytes came.
    std::optional<InputEvent> Next();

    // A longer parameter run is no key a terminal sends; it is dropped.
    static constexpr std::size_t MaxParameters = 32;
    // Nor is a longer answer: a long list of device attributes fits.
    static constexpr std::size_t MaxAnswer = 256;

  private:
    enum class State { Ground, Escape, Csi, Ss3, X10Mouse, Utf8, Command, CommandEscape };

    void Ground(unsigned char byte);
    void Escape(unsigned char byte);
    void Csi(unsigned char byte);
    void Ss3(unsigned char byte);
    void X10Mouse(unsigned char byte);
    void Utf8(unsigned char byte);
    void Command(unsigned char byte);
    void CommandEscape(unsigned char byte);
    void Keep(unsigned char byte);
    void FinishCsi(char final);
    void Emit(InputEvent event) { events_.push_back(event); }
    void EmitKey(int key);

    AnswerSink* answers_;
    State state_ = State::Ground;
    std::string parameters_;  // of the CSI sequence or command being read; X10 mouse bytes
    bool overlong_ = false;   // the parameters ran past MaxAnswer
    uint32_t codePoint_ = 0;  // of the UTF-8 character being read
    int continuations_ = 0;   // UTF-8 bytes still to come
    uint32_t least_ = 0;      // the smallest code point of its length
    std::deque<InputEvent> events_;
};

}  // namespace pna
