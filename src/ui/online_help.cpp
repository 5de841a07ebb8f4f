#include "ui/online_help.hpp"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs.hpp"
#include "ui/help_pages.hpp"

namespace pna {

namespace {

// One page of a topic; `cancelLeaves` says whether its answer is looked at
// ("Cancel" or Esc leaves the help) or any button goes on.
struct TopicPage {
    HelpPageName page;
    bool cancelLeaves;
};

struct HelpTopic {
    std::string_view entry;
    int pageCount;  // 0 for "Exit Help"
    std::array<TopicPage, 2> pages;
};

constexpr HelpTopic kTopics[] = {
    {"Using PNA", 1, {{{PageA, true}}}},
    {"Starting Your Project", 1, {{{PageB, true}}}},
    {"Entering Loop Information", 1, {{{PageB, true}}}},
    {"Entering Pipe Information", 2, {{{PageC, false}, {PageD, true}}}},
    {"Entering Node Information", 1, {{{PageE, true}}}},
    {"Calculation Routines", 1, {{{PageF, true}}}},
    {"Output Routines", 1, {{{PageG, false}}}},
    {"1 Loop Example", 1, {{{PageH, false}}}},
    {"2 Loop Example", 1, {{{PageI, true}}}},
    {"Exit Help", 0, {}},
};

constexpr int kContinue = 1;

// Shows the topic's pages; false when the user left the help on one of them.
bool ShowTopic(App& app, const HelpTopic& topic) {
    for (int i = 0; i < topic.pageCount; ++i) {
        const TopicPage& shown = topic.pages[i];
        const HelpPage& page = HelpPageText(shown.page);
        const int answer = app.tk.ShowAlert(
            {JoinedPage(page), {page.firstRow, 5, page.lastRow, 75}, {"Continue", "Cancel"}});
        if (shown.cancelLeaves && answer != kContinue) return false;
    }
    return true;
}

}  // namespace

void ShowHelp(App& app) {
    std::vector<std::string> entries;
    for (const HelpTopic& topic : kTopics)
        entries.emplace_back(topic.entry);
    const int exitHelp = static_cast<int>(std::size(kTopics));
    for (;;) {
        const int chosen = ChooseFromList(app, exitHelp, entries, "Select Help Topic");
        if (chosen == 0 || chosen == exitHelp) return;
        if (!ShowTopic(app, kTopics[chosen - 1])) return;
    }
}

}  // namespace pna
