#include "picture/picture_names.hpp"

#include <cctype>
#include <string>
#include <utility>

namespace pna {
namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool PictureFormatOf(const std::string& fileName, PictureFormat& format) {
    const std::string name = Lower(fileName);
    const std::pair<const char*, PictureFormat> endings[] = {
        {".svg", PictureFormat::Svg}, {".pdf", PictureFormat::Pdf}, {".png", PictureFormat::Png}};
    for (const auto& [ending, kind] : endings) {
        if (name.size() > 4 && name.ends_with(ending)) {
            format = kind;
            return true;
        }
    }
    return false;
}

bool PictureColourOf(const std::string& name, PictureColour& colour) {
    const std::pair<const char*, PictureColour> names[] = {{"pressure", PictureColour::Pressure},
                                                           {"head", PictureColour::Head},
                                                           {"velocity", PictureColour::Velocity},
                                                           {"flow", PictureColour::Flow}};
    for (const auto& [text, kind] : names) {
        if (name == text) {
            colour = kind;
            return true;
        }
    }
    return false;
}

}  // namespace pna
