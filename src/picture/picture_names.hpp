#pragma once
// The picture's formats and colours by name, as the command line gives them: no
// cairo, so that the program checks them without the picture module.

#include <string>

#include "picture/report_picture.hpp"

namespace pna {

// ".svg", ".pdf" or ".png" at the end of the name (either case); false otherwise.
bool PictureFormatOf(const std::string& fileName, PictureFormat& format);
// "pressure", "head", "velocity" or "flow"; false otherwise.
bool PictureColourOf(const std::string& name, PictureColour& colour);

}  // namespace pna
