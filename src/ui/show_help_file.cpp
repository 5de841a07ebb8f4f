// The forms' topic help. The help file holds topics one after another: a line
// starting with "!", the title line (the list entry is its text up to the
// first comma), the topic number and the count n of text lines (each on its
// own line or both on one line after a comma), then n lines joined into the
// alert text.

#include <cstddef>

#include "designfile/whole_file.hpp"
#include "model/checked_math.hpp"
#include "model/checked_table.hpp"
#include "model/run_time_error.hpp"
#include "ui/dialogs.hpp"
#include "ui/number_from_text.hpp"

namespace pna {

namespace {

constexpr int kMaxTopics = 10;
// Ten topics of nineteen lines are a few kilobytes: a larger file is no help file (code 57).
constexpr std::size_t kLargestHelpFile = 1 << 20;

// The file read afresh, line by line, and by items that end at a comma or at
// the end of their line. Reading past the end is code 62.
class HelpFileReader {
  public:
    explicit HelpFileReader(const std::string& path)
        : text_(ReadWholeFile(path, kLargestHelpFile)) {}

    bool AtEnd() const { return at_ >= text_.size(); }

    std::string Line() { return Next('\n'); }
    std::string Item() { return Next(','); }

  private:
    // Up to the delimiter or the line's end, whichever comes first; both are
    // passed over, and a carriage return before the line end is dropped.
    std::string Next(char delimiter) {
        if (AtEnd()) throw RunTimeError(InputPastEnd);
        size_t end = text_.find_first_of(delimiter == '\n' ? "\n" : ",\n", at_);
        if (end == std::string::npos) end = text_.size();
        std::string piece = text_.substr(at_, end - at_);
        at_ = end + 1;
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        return piece;
    }

    std::string text_;
    size_t at_ = 0;
};

bool StartsTopic(const std::string& line) {
    return !line.empty() && line.front() == '!';
}

int16_t IntegerItem(HelpFileReader& file) {
    return ToInteger(NumberFromText(file.Item()));
}

// The list entries: each topic's title up to a comma, leading blanks dropped.
std::vector<std::string> TopicTitles(const std::string& path) {
    HelpFileReader file(path);
    CheckedTable<std::string, kMaxTopics> titles;
    int count = 0;
    while (!file.AtEnd()) {
        if (!StartsTopic(file.Line())) continue;
        std::string title = file.Item();
        title.erase(0, title.find_first_not_of(' '));
        titles[++count] = title;
    }
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(titles[i]);
    return list;
}

// The joined text lines of the topic numbered `topic`, and their count; no
// text when the file has no such topic.
bool TopicText(const std::string& path, int topic, std::string& text, int& lineCount) {
    HelpFileReader file(path);
    for (;;) {
        if (file.AtEnd()) return false;
        if (!StartsTopic(file.Line())) continue;
        file.Line();
        if (IntegerItem(file) == topic) break;
    }
    lineCount = IntegerItem(file);
    for (int i = 0; i < lineCount; ++i)
        text += file.Line();
    return true;
}

}  // namespace

void ShowHelpFile(App& app, const std::string& path) {
    const std::vector<std::string> titles = TopicTitles(path);
    const int topic = ChooseFromList(app, static_cast<int>(titles.size()), titles, "Choose Topic");
    if (topic == 0) return;
    std::string text;
    int lineCount = 0;
    if (!TopicText(path, topic, text, lineCount)) return;
    // More than 19 lines do not fit: the alert then shows nothing.
    app.tk.ShowAlert({text, {4, 5, lineCount + 5, 75}});
}

}  // namespace pna
