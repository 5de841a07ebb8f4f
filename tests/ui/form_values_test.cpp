#include "ui/form_values.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/run_time_error.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

// A text longer than the slot gives way to a shorter one of the same float, or
// stays whole: its first nine characters would read as another number.
TEST(FormValues, NumbersGoInAsTextsOfTheSameFloatZeroAsAnEmptySlot) {
    const std::pair<float, std::string> reals[] = {
        {0.0f, ""},
        {-0.0f, ""},
        {1000.0f, " 1000"},
        {-2.5f, "-2.5"},
        {0.25f, " .25"},
        {12345678.0f, " 12345678"},
        {5.555563E-02f, ".05555563"},
        {-1.234567E-05f, "-1.234567E-05"},
        {-1.5e-7f, "-1.5E-07"},
        {123.4567f, " 123.4567"},
    };
    for (const auto& [value, slot] : reals)
        EXPECT_EQ(NumberSlot(value), slot) << value;
    const std::pair<int16_t, std::string> integers[] = {
        {0, ""}, {5, " 5"}, {-7, "-7"}, {32767, " 32767"}, {-32768, "-32768"}};
    for (const auto& [value, slot] : integers)
        EXPECT_EQ(NumberSlot(value), slot) << value;
    EXPECT_EQ(TextSlot("Long project name"), "Long proj");
    EXPECT_EQ(TextSlot("Ann"), "Ann");
    EXPECT_EQ(TextSlot(""), "");
}

TEST(FormValues, SlotsReadBackRoundedForTheirField) {
    const std::pair<std::string, float> reals[] = {
        {"1.5      ", 1.5f}, {"         ", 0.0f}, {"", 0.0f},         {"1.234568 ", 1.234568f},
        {"0.1", 0.1f},       {"7 pipes", 7.0f},   {"1 000", 1000.0f},
    };
    for (const auto& [slot, value] : reals)
        EXPECT_EQ(SingleFromSlot(slot), value) << slot;
    const std::pair<std::string, int16_t> integers[] = {
        {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},       {"0.5", 0}, {"1.5001", 2},
        {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {"", 0},    {"x", 0},
    };
    for (const auto& [slot, value] : integers)
        EXPECT_EQ(IntegerFromSlot(slot), value) << slot;
    EXPECT_EQ(TextFromSlot("Ann"), "Ann      ");
    EXPECT_EQ(TextFromSlot("Ann      "), "Ann      ");
    EXPECT_EQ(TextFromSlot("abcdefghijk"), "abcdefghi");
}

// A slot left with the text it opened with gives back the number it opened
// with, bit for bit, though the text stands for a neighbouring float; any
// other text is read.
TEST(FormValues, AnUntouchedSlotKeepsTheNumberItOpenedWith) {
    const float justAboveATenth = std::nextafter(0.1f, 1.0f);  // opens as " .1"
    const float minusZero = -0.0f;                             // opens empty
    for (const float opened : {justAboveATenth, minusZero, 1.234567E+20f, -1E-30f}) {
        const std::string slot = NumberSlot(opened) + "   ";
        EXPECT_EQ(std::bit_cast<uint32_t>(SingleFromSlot(slot, opened)),
                  std::bit_cast<uint32_t>(opened))
            << opened;
    }
    EXPECT_EQ(SingleFromSlot(" .2", justAboveATenth), 0.2f);
    EXPECT_EQ(SingleFromSlot(" .1000001", justAboveATenth), 0.1000001f);
    EXPECT_EQ(IntegerFromSlot(" 7       ", int16_t{7}), 7);
    EXPECT_EQ(IntegerFromSlot("8", int16_t{7}), 8);
}

TEST(FormValues, ANumberBeyondItsFieldIsTheDataOverflowReport) {
    for (const char* slot : {"32767.5", "40000", "-32769", "1E9", "&HFFFF"})
        EXPECT_EQ(CodeOf([&] { IntegerFromSlot(slot); }), Overflow) << slot;
    for (const char* slot : {"9E99", "-4E38", "1D999"})
        EXPECT_EQ(CodeOf([&] { SingleFromSlot(slot); }), Overflow) << slot;
    EXPECT_EQ(CodeOf([] { SingleFromSlot("3E38"); }), 0);
}

}  // namespace
}  // namespace pna
