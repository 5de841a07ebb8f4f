#include "toolkit/key_decoder.hpp"
#include "toolkit/function_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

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
