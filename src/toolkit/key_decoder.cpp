#include "toolkit/key_decoder.hpp"

#include <charconv>
#include <string_view>
#include <vector>

#include "toolkit/cp437.hpp"
#include "toolkit/keys.hpp"

namespace pna {

std::vector<int> ParameterNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (;;) {
        const std::size_t end = std::min(text.find(';'), text.size());
        int value = 0;
        std::from_chars(text.data(), text.data() + end, value);
        numbers.push_back(value);
        if (end == text.size()) return numbers;
        text.remove_prefix(end + 1);
    }
}

namespace {

constexpr unsigned char kEsc = 27;
constexpr int kCtrlModifier = 5;  // xterm's modifier parameter of Ctrl
constexpr int kLargestCoordinate = 9999;

int Parameter(const std::vector<int>& numbers, std::size_t index, int fallback) {
    return index < numbers.size() && numbers[index] != 0 ? numbers[index] : fallback;
}

// The End key, or Ctrl-End with xterm's Ctrl modifier.
int EndKey(int modifier) {
    return modifier == kCtrlModifier ? KeyCtrlEnd : KeyEnd;
}

// CSI n ~ : the editing and function keys of the VT220 numbering.
int TildeKey(int number, int modifier) {
    switch (number) {
        case 1:
        case 7:
            return KeyHome;
        case 2:
            return KeyInsert;
        case 3:
            return KeyDelete;
        case 4:
        case 8:
            return EndKey(modifier);
        case 5:
            return KeyPgUp;
        case 6:
            return KeyPgDn;
        default:
            break;
    }
    if (number >= 11 && number <= 15) return KeyF1 + (number - 11);
    if (number >= 17 && number <= 21) return KeyF6 + (number - 17);
    if (number == 23 || number == 24) return KeyF11 + (number - 23);
    return 0;  // bracketed paste's 200~ and 201~ among them: the text between is typed
}

// The final letter of CSI or SS3 keys: cursor keys, Home, End, F1-F4, Shift+Tab.
int LetterKey(char final, int modifier) {
    switch (final) {
        case 'A':
            return KeyUp;
        case 'B':
            return KeyDown;
        case 'C':
            return KeyRight;
        case 'D':
            return KeyLeft;
        case 'H':
            return KeyHome;
        case 'F':
            return EndKey(modifier);
        case 'Z':
            return KeyShiftTab;
        case 'M':
            return KeyEnter;  // the keypad's Enter in SS3
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return KeyF1 + (final - 'P');
        default:
            return 0;
    }
}

// Button 1 pressed or released, whatever the modifier keys; no motion, no wheel.
bool IsFirstButton(int button) {
    constexpr int kModifierBits = 4 | 8 | 16;
    return (button & ~kModifierBits) == 0;
}

bool IsCoordinate(int value) {
    return value >= 1 && value <= kLargestCoordinate;
}

// The control sequences that answer a query, never sent for a key: the window
// size report (CSI 4 ; height ; width t) and the device attributes.
bool IsAnswer(std::string_view parameters, char final) {
    return final == 't' || IsDeviceAttributes(parameters, final);
}

}  // namespace

bool IsDeviceAttributes(std::string_view parameters, char final) {
    return final == 'c' && !parameters.empty() && parameters.front() == '?';
}

int DecodeCharacter(uint32_t ch) {
    switch (ch) {
        case 8:
        case 127:
            return KeyBackspace;
        case 9:
            return KeyTab;
        case 10:
        case 13:
            return KeyEnter;
        case 24:
            return KeyCtrlX;
        case 27:
            return KeyEsc;
        default:
            break;
    }
    if (ch < 32) return 0;
    return UnicodeToCp437(ch);
}

int DecodeAltFollower(uint32_t ch) {
    if (ch >= 'a' && ch <= 'z') return AltKey(static_cast<char>(ch));
    if (ch >= 'A' && ch <= 'Z') return AltKey(static_cast<char>(ch));
    if (ch >= '0' && ch <= '9') return AltKey(static_cast<char>(ch));
    return 0;
}

void KeyDecoder::Byte(unsigned char byte) {
    switch (state_) {
        case State::Ground:
            Ground(byte);
            return;
        case State::Escape:
            Escape(byte);
            return;
        case State::Csi:
            Csi(byte);
            return;
        case State::Ss3:
            Ss3(byte);
            return;
        case State::X10Mouse:
            X10Mouse(byte);
            return;
        case State::Utf8:
            Utf8(byte);
            return;
        case State::Command:
            Command(byte);
            return;
        case State::CommandEscape:
            CommandEscape(byte);
            return;
    }
}

void KeyDecoder::Event(const InputEvent& event) {
    Timeout();
    Emit(event);
}

void KeyDecoder::Timeout() {
    if (state_ == State::Escape) EmitKey(KeyEsc);
    state_ = State::Ground;
}

std::optional<InputEvent> KeyDecoder::Next() {
    if (events_.empty()) return std::nullopt;
    const InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

void KeyDecoder::EmitKey(int key) {
    if (key != 0) Emit(InputEvent::Press(key));
}

void KeyDecoder::Ground(unsigned char byte) {
    if (byte == kEsc) {
        state_ = State::Escape;
    } else if (byte < 0x80) {
        EmitKey(DecodeCharacter(byte));
    } else if (byte >= 0xC2 && byte <= 0xF4) {
        // The lead byte of a UTF-8 character; a stray continuation byte, an
        // overlong lead (C0, C1) or one beyond Unicode (F5-FF) is dropped.
        continuations_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        least_ = continuations_ == 3 ? 0x10000 : continuations_ == 2 ? 0x800 : 0x80;
        codePoint_ = byte & (0x3F >> continuations_);
        state_ = State::Utf8;
    }
}

void KeyDecoder::Escape(unsigned char byte) {
    state_ = State::Ground;
    if (byte == '[' || byte == 'O' || byte == '_') {
        parameters_.clear();
        overlong_ = false;
        state_ = byte == '[' ? State::Csi : byte == 'O' ? State::Ss3 : State::Command;
    } else if (byte == kEsc) {
        EmitKey(KeyEsc);
        state_ = State::Escape;
    } else if (const int alt = DecodeAltFollower(byte); alt != 0) {
        EmitKey(alt);
    } else {
        EmitKey(KeyEsc);
        Ground(byte);
    }
}

void KeyDecoder::Csi(unsigned char byte) {
    if (byte == 'M' && parameters_.empty()) {
        state_ = State::X10Mouse;  // three raw bytes follow: button, column, row
        return;
    }
    if (byte >= 0x20 && byte <= 0x3F) {
        Keep(byte);  // parameters and intermediates
        return;
    }
    state_ = State::Ground;
    if (byte >= 0x40 && byte <= 0x7E) {
        if (!overlong_) FinishCsi(static_cast<char>(byte));
        return;
    }
    Ground(byte);  // a sequence broken off: the byte starts afresh
}

// A run no terminal sends is read to its end and dropped.
void KeyDecoder::Keep(unsigned char byte) {
    if (parameters_.size() < MaxAnswer) {
        parameters_ += static_cast<char>(byte);
    } else {
        overlong_ = true;
    }
}

void KeyDecoder::FinishCsi(char final) {
    if (IsAnswer(parameters_, final)) {
        if (answers_ != nullptr) answers_->ControlAnswer(parameters_, final);
        return;
    }
    if (parameters_.size() > MaxParameters) return;
    if (!parameters_.empty() && parameters_.front() == '<') {
        // SGR mouse report: CSI < button ; column ; row M (press) or m (release).
        const std::vector<int> numbers = ParameterNumbers(std::string_view(parameters_).substr(1));
        if ((final != 'M' && final != 'm') || numbers.size() != 3) return;
        if (!IsFirstButton(numbers[0]) || !IsCoordinate(numbers[1]) || !IsCoordinate(numbers[2]))
            return;
        Emit(final == 'M' ? InputEvent::MouseDown(numbers[2], numbers[1])
                          : InputEvent::MouseUp(numbers[2], numbers[1]));
        return;
    }
    const std::vector<int> numbers = ParameterNumbers(parameters_);
    const int modifier = Parameter(numbers, 1, 1);
    EmitKey(final == '~' ? TildeKey(Parameter(numbers, 0, 0), modifier)
                         : LetterKey(final, modifier));
}

// An application program command, ESC _ ... ESC \: the kitty graphics answer.
void KeyDecoder::Command(unsigned char byte) {
    if (byte == kEsc) {
        state_ = State::CommandEscape;
    } else {
        Keep(byte);
    }
}

void KeyDecoder::CommandEscape(unsigned char byte) {
    if (byte != '\\') {
        // An Esc that does not end the command breaks it off and starts afresh.
        state_ = State::Escape;
        Escape(byte);
        return;
    }
    state_ = State::Ground;
    if (!overlong_ && answers_ != nullptr) answers_->CommandAnswer(parameters_);
}

void KeyDecoder::Ss3(unsigned char byte) {
    state_ = State::Ground;
    if (byte >= 0x40 && byte <= 0x7E) {
        EmitKey(LetterKey(static_cast<char>(byte), 1));
        return;
    }
    Ground(byte);
}

void KeyDecoder::X10Mouse(unsigned char byte) {
    parameters_ += static_cast<char>(byte);
    if (parameters_.size() < 3) return;
    state_ = State::Ground;
    // Each value is sent plus 32; a release does not say which button (3).
    const int button = static_cast<unsigned char>(parameters_[0]) - 32;
    const int col = static_cast<unsigned char>(parameters_[1]) - 32;
    const int row = static_cast<unsigned char>(parameters_[2]) - 32;
    if (!IsCoordinate(row) || !IsCoordinate(col)) return;
    if ((button & 3) == 3 && (button & 64) == 0) {
        Emit(InputEvent::MouseUp(row, col));
    } else if (IsFirstButton(button)) {
        Emit(InputEvent::MouseDown(row, col));
    }
}

void KeyDecoder::Utf8(unsigned char byte) {
    if ((byte & 0xC0) != 0x80) {
        // The character was cut off: it is dropped and the byte starts afresh.
        state_ = State::Ground;
        Ground(byte);
        return;
    }
    codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
    if (--continuations_ > 0) return;
    state_ = State::Ground;
    const bool valid = codePoint_ >= least_ && codePoint_ <= 0x10FFFF &&
                       (codePoint_ < 0xD800 || codePoint_ > 0xDFFF);
    if (valid) EmitKey(DecodeCharacter(codePoint_));
}

}  // namespace pna
