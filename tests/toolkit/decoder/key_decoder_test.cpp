#include "toolkit/key_decoder.hpp"
#include "toolkit/function_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/keys.hpp"

namespace pna {
namespace {

TEST(KeyDecoder, Characters) {
    struct Case {
        uint32_t ch;
        int key;
    };
    const Case cases[] = {
        {'a', 'a'},     {' ', KeySpace}, {127, KeyBackspace}, {8, KeyBackspace}, {9, KeyTab},
        {13, KeyEnter}, {10, KeyEnter},  {24, KeyCtrlX},      {27, KeyEsc},      {1, 0},
        {0x00E9, 130},  {0x00B7, 250},   {0x2500, 196},       {0x4E2D, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeCharacter(c.ch), c.key) << c.ch;
}

TEST(KeyDecoder, FunctionKeys) {
    const ExtendedKeys extended{.ctrlEnd = 600};
    struct Case {
        int curses;
        int key;
    };
    const Case cases[] = {
        {KEY_UP, KeyUp},       {KEY_DOWN, KeyDown},     {KEY_LEFT, KeyLeft},
        {KEY_RIGHT, KeyRight}, {KEY_HOME, KeyHome},     {KEY_END, KeyEnd},
        {KEY_PPAGE, KeyPgUp},  {KEY_NPAGE, KeyPgDn},    {KEY_IC, KeyInsert},
        {KEY_DC, KeyDelete},   {KEY_BTAB, KeyShiftTab}, {KEY_BACKSPACE, KeyBackspace},
        {KEY_F(10), KeyF10},   {KEY_F(1), KeyF1},       {600, KeyCtrlEnd},
        {KEY_ENTER, KeyEnter}, {KEY_SRESET, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeFunctionKey(c.curses, extended), c.key) << c.curses;
}

TEST(KeyDecoder, EscFollowedAtOnceByAKeyIsAlt) {
    EXPECT_EQ(DecodeAltFollower('c'), AltKey('c'));
    EXPECT_EQ(DecodeAltFollower('C'), AltKey('c'));
    EXPECT_EQ(DecodeAltFollower('7'), AltKey('7'));
    EXPECT_EQ(DecodeAltFollower('['), 0);
    EXPECT_EQ(DecodeAltFollower(27), 0);
}

}  // namespace
}  // namespace pna

namespace pna {
namespace {

// What the decoder makes of the bytes, with the wait for a sequence's rest
// ended after them: key codes, "D r,c" for a press and "U r,c" for a release.
std::vector<std::string> Decoded(std::string_view bytes, bool timeout = true) {
    KeyDecoder decoder;
    for (const char byte : bytes)
        decoder.Byte(static_cast<unsigned char>(byte));
    if (timeout) decoder.Timeout();
    std::vector<std::string> events;
    while (const std::optional<InputEvent> event = decoder.Next()) {
        if (event->kind == InputEvent::Kind::Key) {
            events.push_back(std::to_string(event->key));
        } else {
            events.push_back((event->kind == InputEvent::Kind::MouseDown ? "D " : "U ") +
                             std::to_string(event->row) + "," + std::to_string(event->col));
        }
    }
    return events;
}

std::string K(int key) {
    return std::to_string(key);
}

TEST(KeyDecoderBytes, SequencesOfATerminal) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a\r\x7f", {K('a'), K(KeyEnter), K(KeyBackspace)}},
        {"\xc3\xa9", {K(130)}},           // e acute, two bytes
        {"\xe2\x94\x80", {K(196)}},       // a box line, three bytes
        {"\xf0\x9f\x98\x80x", {K('x')}},  // no such character in the code page
        {"\x1b", {K(KeyEsc)}},            // a lone Esc once the wait is over
        {"\x1b\x1b", {K(KeyEsc), K(KeyEsc)}},
        {"\x1bu", {K(AltKey('u'))}},
        {"\x1bU", {K(AltKey('u'))}},
        {"\x1b\r", {K(KeyEsc), K(KeyEnter)}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {K(KeyUp), K(KeyDown), K(KeyRight), K(KeyLeft)}},
        {"\x1bOA\x1bOH\x1bOF\x1bOP", {K(KeyUp), K(KeyHome), K(KeyEnd), K(KeyF1)}},
        {"\x1b[1;5F\x1b[4;5~\x1b[F", {K(KeyCtrlEnd), K(KeyCtrlEnd), K(KeyEnd)}},
        {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {K(KeyInsert), K(KeyDelete), K(KeyPgUp), K(KeyPgDn)}},
        {"\x1b[21~\x1b[24~\x1b[Z", {K(KeyF10), K(KeyF12), K(KeyShiftTab)}},
        {"\x1b[<0;12;3M\x1b[<0;12;3m", {"D 3,12", "U 3,12"}},
        {"\x1b[<2;12;3M\x1b[<32;1;1M\x1b[<64;1;1M", {}},  // right button, motion, wheel
        {"\x1b[M !#\x1b[M#!#", {"D 3,1", "U 3,1"}},       // X10: values plus 32
        {"\x1b[200~ab\x1b[201~", {K('a'), K('b')}},       // pasted text is typed
        {"\x1b[?1;2c", {}},                               // an answer to a query
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decoded(c.bytes), c.events) << ::testing::PrintToString(std::string(c.bytes));
}

// The terminal's answers to a query, kept whole (put together again from their
// parts) for their sink and never keys.
class KeptAnswers : public AnswerSink {
  public:
    void ControlAnswer(std::string_view parameters, char final) override {
        kept.push_back("\x1b[" + std::string(parameters) + final);
    }
    void CommandAnswer(std::string_view body) override {
        kept.push_back("\x1b_" + std::string(body) + "\x1b\\");
    }
    std::vector<std::string> kept;
};

TEST(KeyDecoderBytes, AnswersToAQueryAreNoKeys) {
    const std::string longAttributes = "\x1b[?64" + std::string(60, ';') + "4c";
    const std::string longCommandThenKey = "\x1b_G" + std::string(1000, 'A') + "\x1b\\z";
    struct Case {
        std::string_view bytes;
        std::vector<std::string> events;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"\x1b[?62;4;22c", {}, {"\x1b[?62;4;22c"}},
        {"\x1b[4;700;1200t", {}, {"\x1b[4;700;1200t"}},
        {"\x1b_Gi=31;OK\x1b\\", {}, {"\x1b_Gi=31;OK\x1b\\"}},
        {"a\x1b_Gi=31;OK\x1b\\b\x1b[?1;2cc",
         {K('a'), K('b'), K('c')},
         {"\x1b_Gi=31;OK\x1b\\", "\x1b[?1;2c"}},
        {"\x1b[c\x1b[>1;2c", {}, {}},                  // no device attributes: no answer, no key
        {"\x1b_Gi=31;OK\x1bu", {K(AltKey('u'))}, {}},  // broken off by Alt+U
        {"\x1b_Gi=31;OK", {}, {}},                     // cut, and the wait ended
        {"\x1b_Gi=31;OK\x1b", {}, {}},
        {longAttributes, {}, {longAttributes}},  // beyond any key's length, still an answer
        {longCommandThenKey, {K('z')}, {}},      // longer than any answer: dropped
        {"\x1b[5~\x1b[?62c\x1b[A", {K(KeyPgUp), K(KeyUp)}, {"\x1b[?62c"}},
    };
    for (const Case& c : cases) {
        KeptAnswers answers;
        KeyDecoder decoder(&answers);
        for (const char byte : c.bytes)
            decoder.Byte(static_cast<unsigned char>(byte));
        decoder.Timeout();
        EXPECT_FALSE(decoder.Holding());
        std::vector<std::string> events;
        while (const std::optional<InputEvent> event = decoder.Next())
            events.push_back(std::to_string(event->key));
        const std::string shown = ::testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(events, c.events) << shown;
        EXPECT_EQ(answers.kept, c.answers) << shown;
        EXPECT_EQ(Decoded(c.bytes), c.events) << shown;  // with no sink, the same keys
    }
}

// A sequence cut off leaves nothing held that could swallow the keys after it.
TEST(KeyDecoderBytes, CutSequencesAreDropped) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"\xc3\x1bu", {K(AltKey('u'))}},      // a cut character, then Alt+U
        {"\xe2\x94\x1b", {K(KeyEsc)}},        // two of three bytes, then Esc
        {"\xc3", {}},                         // cut, and the wait ended
        {"\x80\xbf\xc0\xaf\xf5x", {K('x')}},  // stray, overlong and beyond Unicode
        {"\xed\xa0\x80y", {K('y')}},          // a surrogate half
        {"\x1b[1;5", {}},                     // a key sequence cut short
        {"\x1b[12\x1bu", {K(AltKey('u'))}},   // broken off by a new Esc
        {"\x1b[<0;12", {}},                   // a mouse report cut short
        {"\x1bO", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decoded(c.bytes), c.events) << ::testing::PrintToString(std::string(c.bytes));

    const std::string endless = "\x1b[" + std::string(1000, '1') + "A" + "z";
    EXPECT_EQ(Decoded(endless), std::vector<std::string>{K('z')});
}

// While the rest of a sequence may still come, the decoder holds it; only the
// end of the wait or the next byte settles it.
TEST(KeyDecoderBytes, HoldsUntilTheRestOrTheWaitEnds) {
    KeyDecoder decoder;
    decoder.Byte(0xc3);
    EXPECT_TRUE(decoder.Holding());
    EXPECT_FALSE(decoder.Next());
    decoder.Byte(0xa9);
    EXPECT_FALSE(decoder.Holding());
    EXPECT_EQ(decoder.Next()->key, 130);

    decoder.Byte(0x1b);
    EXPECT_TRUE(decoder.Holding());
    decoder.Event(InputEvent::Press(KeyUp));  // a key ncurses decoded itself
    EXPECT_EQ(decoder.Next()->key, KeyEsc);
    EXPECT_EQ(decoder.Next()->key, KeyUp);
    EXPECT_FALSE(decoder.Holding());
}

// ncurses maps a terminfo key to a code only by the string the key sends.
TEST(FunctionKeys, CtrlEndIsFoundByTheStringItSends) {
    std::FILE* out = std::fopen("/dev/null", "w");
    std::FILE* in = std::fopen("/dev/null", "r");
    ASSERT_TRUE(out && in);
    SCREEN* screen = newterm("xterm-256color", out, in);
    ASSERT_NE(screen, nullptr);
    keypad(stdscr, TRUE);
    const ExtendedKeys keys = TerminalExtendedKeys();
    const int expected = key_defined("\033[1;5F");
    endwin();
    delscreen(screen);
    std::fclose(out);
    std::fclose(in);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(keys.ctrlEnd, expected);
}

}  // namespace
}  // namespace pna
