#pragma once
// How numbers and names travel through the 9-character value slots of a form,
// the same for every form of the program.

#include <cstdint>
#include <string>
#include <string_view>

namespace pna {

// The text a field of the width opens with: NumberText when it fits; else the
// closest shorter text that reads back as the same float bit for bit; else
// NumberText whole, which the field shows marked as cut and scrolls through.
std::string FieldText(float value, size_t width);

// A non-zero number as its FieldText for 9 characters; zero as an empty slot.
// A slot carries a longer text whole: the form's field is 14 wide.
std::string NumberSlot(float value);
std::string NumberSlot(int16_t value);
// A name cut to 9 characters.
std::string TextSlot(std::string_view text);

// A slot read back: the number the field opened with while its text is the
// one it opened with (a shown text need not carry every bit), else
// NumberFromText of the whole text, rounded to single precision or half to
// even to a 16-bit integer. A number beyond the target's range (-32768..32767,
// or the float range) is run-time error 6, the data overflow report, which
// ends the command: read every field of a form before storing any of them.
float SingleFromSlot(std::string_view slot, float opened);
int16_t IntegerFromSlot(std::string_view slot, int16_t opened);
// A slot that opened empty.
float SingleFromSlot(std::string_view slot);
int16_t IntegerFromSlot(std::string_view slot);
// A name read back: the whole 9-character slot, trailing blanks included.
std::string TextFromSlot(std::string_view slot);

}  // namespace pna
