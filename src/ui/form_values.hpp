#pragma once
// How numbers and names travel through the 9-character value slots of a form,
// the same for every form of the program.

#include <cstdint>
#include <string>
#include <string_view>

namespace pna {

// A non-zero number as its NumberText cut to 9 characters; zero as an empty slot.
std::string NumberSlot(float value);
std::string NumberSlot(int16_t value);
// A name cut to 9 characters.
std::string TextSlot(std::string_view text);

// A slot read back: NumberFromText, then rounded to single precision or half to
// even to a 16-bit integer. A number beyond the target's range (-32768..32767,
// or the float range) is run-time error 6, the data overflow report, which
// ends the command: read every field of a form before storing any of them.
float SingleFromSlot(std::string_view slot);
int16_t IntegerFromSlot(std::string_view slot);
// A name read back: the whole 9-character slot, trailing blanks included.
std::string TextFromSlot(std::string_view slot);

}  // namespace pna
