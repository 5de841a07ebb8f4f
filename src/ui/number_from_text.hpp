#pragma once
// How typed text becomes a number.

#include <string_view>

namespace pna {

// The leading number of the text, blanks ignored wherever they stand
// ("1 000" is 1000), "," or any other character ending it; 0 when there is
// none. "&H1F", "&O17" and "&17" are hexadecimal and octal integers. A number
// beyond the double range gives the largest finite double with its sign:
// the result is never infinite or NaN.
double NumberFromText(std::string_view text);

}  // namespace pna
