/*
 * Lets the user pick one entry from a single window and returns its number, counted from 1, or 0
 * for Cancel or an empty list. Longer lists go to ChooseFromPages.
 */
#include <algorithm>
#include <span>

#include "ui/check_list.hpp"
#include "ui/dialogs.hpp"

namespace pna {

namespace {

constexpr int kWindow = 2;
// At 17 the interior ends at row 24, the last that OpenWindow accepts.
constexpr int kMostThatFit = 17;  // more entries would run the window off the screen
constexpr int kContinue = 1;
constexpr int kCancel = 2;
constexpr CheckListButton kButtons[] = {{"Continue", 5}, {"Cancel", 20}};

}  // namespace

int ChooseFromList(App& app, int count, const std::vector<std::string>& list,
                   std::string_view title) {
    if (count > kMostThatFit) return ChooseFromPages(app, count, list, title);
    // Never reaches past the end of the list, whatever count says.
    const size_t shown = count > 0 ? std::min(static_cast<size_t>(count), list.size()) : 0;
    const std::span<const std::string> entries(list.data(), shown);
    const CheckListAnswer answer =
        RunCheckList(app, {kWindow, 20, 60, title, kButtons, kCancel}, entries);
    return answer.button == kContinue ? answer.selection : 0;
}

}  // namespace pna
