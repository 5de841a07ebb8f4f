#pragma once
// A scripted HydraulicsUi: alerts take answers from a queue (0 when it runs
// dry) and are recorded with their frames; console output lands in a 25 x 80
// text grid; forms, key waits and repaints are counted.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "hydraulics/hydraulics_ui.hpp"

namespace pna::testing {

struct RecordedAlert {
    std::string text;
    int row1, col1, row2, col2;
    std::string label1, label2, label3;
};

class FakeHydraulicsUi : public HydraulicsUi {
  public:
    FakeHydraulicsUi() { ClearScreen(); }

    int Alert(std::string_view text, int row1, int col1, int row2, int col2,
              std::string_view label1, std::string_view label2, std::string_view label3) override {
        alerts.push_back({std::string(text), row1, col1, row2, col2, std::string(label1),
                          std::string(label2), std::string(label3)});
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void EditPipe(int pipe) override { edits.push_back("pipe " + std::to_string(pipe)); }
    void EditLoop(int loop) override { edits.push_back("loop " + std::to_string(loop)); }

    void Locate(int row, int col) override {
        row_ = row;
        col_ = col;
    }
    void Color(int fore) override { colours.push_back(fore); }
    void Print(std::string_view text) override {
        for (const char c : text) {
            if (row_ >= 1 && row_ <= 25 && col_ >= 1 && col_ <= 80) rows[row_ - 1][col_ - 1] = c;
            ++col_;
        }
    }
    void NewLine() override {
        ++row_;
        col_ = 1;
    }
    bool ProgressDue(bool last) override { return progressDue || last; }
    void Show() override { shown.push_back(Row(13)); }
    void WaitKey() override {
        waits.push_back(Row(13));
        ++keyWaits;
    }
    void RedrawMainScreen() override {
        ++redraws;
        ClearScreen();
    }

    // Row 1-25 of the grid without trailing blanks.
    std::string Row(int row) const {
        std::string text = rows[row - 1];
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    std::deque<int> answers;
    bool progressDue = true;
    std::vector<RecordedAlert> alerts;
    std::vector<std::string> edits;
    std::vector<int> colours;
    std::vector<std::string> shown;  // row 13 at every Show
    std::vector<std::string> waits;  // row 13 at every key wait
    int keyWaits = 0;
    int redraws = 0;

  private:
    void ClearScreen() { rows.fill(std::string(80, ' ')); }

    std::array<std::string, 25> rows;
    int row_ = 1;
    int col_ = 1;
};

}  // namespace pna::testing
