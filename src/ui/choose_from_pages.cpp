/*
 * Offers a long list in pages of 15, each in a newly opened check list, until an entry is chosen
 * or the user cancels. Each page starts with its first entry selected.
 */
#include <algorithm>
#include <span>

#include "ui/check_list.hpp"
#include "ui/dialogs.hpp"

namespace pna {

namespace {

constexpr int kPageSize = 15;
// The values must follow the order of kButtons, as the answer is a position in that row.
enum PageButton : int { kContinue = 1, kCancel, kNext, kPrevious };
constexpr CheckListButton kButtons[] = {
    {"Continue", 2}, {"Cancel", 16}, {"Next", 29}, {"Previous", 40}};

}  // namespace

int ChooseFromPages(App& app, int count, const std::vector<std::string>& list,
                    std::string_view title) {
    // The two choosers cannot call each other endlessly: this one passes on at most 15 entries,
    // and ChooseFromList sends back only more than 17.
    if (count <= kPageSize) return ChooseFromList(app, count, list, title);
    count = std::min(count, static_cast<int>(list.size()));
    // Rounds up: 31 entries make 3 pages, the last with 1.
    const int pages = (count - 1) / kPageSize + 1;
    int page = 1;
    for (;;) {
        const int first = kPageSize * (page - 1);
        const int shown = page < pages ? kPageSize : count - first;
        const int handle = app.tk.FreeWindowHandle();
        if (handle == 0) return 0;
        const std::span<const std::string> entries(list.data() + first, static_cast<size_t>(shown));
        const CheckListAnswer answer =
            RunCheckList(app, {handle, 15, 68, title, kButtons, kCancel}, entries);
        switch (answer.button) {
            case kContinue:
                // The third entry of page 2 is 15 + 3 = 18 in the whole list.
                return first + answer.selection;
            case kNext:
                page = std::min(page + 1, pages);
                break;
            case kPrevious:
                page = std::max(page - 1, 1);
                break;
            default:
                return 0;
        }
    }
}

}  // namespace pna
