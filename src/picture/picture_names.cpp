/*
 * Looks a word up in a short fixed table and writes the enum only on a match, so that a caller's
 * default survives a false return.
 */
#include "picture/picture_names.hpp"

#include <string>
#include <utility>

#include "format/letter_case.hpp"

namespace pna {

// Compares in upper case, so "plan.Svg" matches.
bool PictureFormatOf(const std::string& fileName, PictureFormat& format) {
    const std::string name = UpperCase(fileName);
    const std::pair<const char*, PictureFormat> endings[] = {
        {".SVG", PictureFormat::Svg}, {".PDF", PictureFormat::Pdf}, {".PNG", PictureFormat::Png}};
    for (const auto& [ending, kind] : endings) {
        // More than the four characters of the ending: a bare ".svg" is no picture's name.
        if (name.size() > 4 && name.ends_with(ending)) {
            format = kind;
            return true;
        }
    }
    return false;
}

// Exact and case-sensitive, unlike the endings: "Flow" is refused.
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
