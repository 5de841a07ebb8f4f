// Raw terminal bytes into the key decoder: every event it gives is a key code
// the program knows or a mouse cell, every answer it hands on is one whole
// sequence of bounded length, and once the wait for the rest of a sequence ends
// nothing is held. Two NUL bytes in a row stand for that wait.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/key_decoder.hpp"
#include "toolkit/keys.hpp"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool KnownKey(int key) {
    return (key >= 1 && key <= 255) || (key >= pna::KeyUp && key <= pna::KeyF12) ||
           pna::IsAltKey(key);
}

// No answer is longer than the longest kept; a control sequence is one of the
// two that answer a query, and a command's body ends at its first Esc.
class CheckedAnswers : public pna::AnswerSink {
  public:
    void ControlAnswer(std::string_view parameters, char final) override {
        Require(parameters.size() <= pna::KeyDecoder::MaxAnswer);
        Require(final == 't' || final == 'c');
    }
    void CommandAnswer(std::string_view body) override {
        Require(body.size() <= pna::KeyDecoder::MaxAnswer);
        Require(body.find('\033') == std::string_view::npos);
    }
};

void Drain(pna::KeyDecoder& decoder) {
    while (const std::optional<pna::InputEvent> event = decoder.Next()) {
        if (event->kind == pna::InputEvent::Kind::Key) {
            Require(KnownKey(event->key));
        } else {
            Require(event->row >= 1 && event->row <= 9999 && event->col >= 1 && event->col <= 9999);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    CheckedAnswers answers;
    pna::KeyDecoder decoder(&answers);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && i + 1 < size && data[i + 1] == 0) {
            decoder.Timeout();
            Require(!decoder.Holding());
            ++i;
        } else {
            decoder.Byte(data[i]);
        }
        Drain(decoder);
    }
    decoder.Timeout();
    Require(!decoder.Holding());
    Drain(decoder);
    return 0;
}
