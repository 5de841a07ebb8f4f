/*
 * Joins file, place and reason into one sentence and returns the exception, leaving the throw to
 * the caller.
 */
#include "interop/import_refusal.hpp"

#include "format/shown_name.hpp"

namespace pna {

ImportRefusal RefusalAt(const std::string& file, const InpPlace& place, const std::string& why) {
    return ImportRefusal(ShownName(file) + ", line " + std::to_string(place.line) + ", [" +
                         place.section + "] " + place.item + ": " + why + ".");
}

}  // namespace pna
