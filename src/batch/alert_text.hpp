#pragma once
// An alert's text as one plain line: its "|"-separated lines, trimmed, joined by
// one blank, empty lines dropped.

#include <string>
#include <string_view>

namespace pna {

std::string PlainAlertText(std::string_view alert);

}  // namespace pna
