#pragma once
// The nine pages of the built-in help, each an alert text of whole lines.

#include <span>
#include <string>
#include <string_view>

namespace pna {

enum HelpPageName : int { PageA, PageB, PageC, PageD, PageE, PageF, PageG, PageH, PageI };

struct HelpPage {
    int firstRow;  // the alert's interior rows; its columns are 5 to 75
    int lastRow;
    std::span<const std::string_view> lines;  // every line but the last ends with "|"
};

// The page's text and where it stands on the screen.
const HelpPage& HelpPageText(HelpPageName name);

// The page's lines joined into one alert text.
std::string JoinedPage(const HelpPage& page);

}  // namespace pna
