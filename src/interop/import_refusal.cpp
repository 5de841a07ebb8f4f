#include "interop/import_refusal.hpp"

#include <filesystem>

namespace pna {

std::string ShownName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

ImportRefusal RefusalAt(const std::string& file, const InpPlace& place, const std::string& why) {
    return ImportRefusal(ShownName(file) + ", line " + std::to_string(place.line) + ", [" +
                         place.section + "] " + place.item + ": " + why + ".");
}

}  // namespace pna
