/*
 * Stands in for a real screen and stores what is drawn in public vectors that tests read
 * afterwards. Setup calls go into one list as text, while lines, circles and texts each have their
 * own, so the order between different kinds is not kept. Colour and cursor are state that the next
 * printed text picks up.
 */
#pragma once
// A graphics screen that records what the plot asks of it, in order.

#include <string>
#include <vector>

#include "graphics/graphics_screen.hpp"

namespace pna {

struct RecordedLine {
    float x1, y1, x2, y2;
    int color;
};
struct RecordedCircle {
    float x, y, radius;
    int color;
};
struct RecordedText {
    int row, column, color;
    std::string text;
    bool operator==(const RecordedText&) const = default;
};

class RecordingGraphicsScreen : public GraphicsScreen {
  public:
    void EnterGraphicsMode() override { calls.push_back("EnterGraphicsMode"); }
    void LeaveGraphicsMode() override { calls.push_back("LeaveGraphicsMode"); }
    void SetTextGrid(int columns, int rows) override {
        calls.push_back("SetTextGrid " + std::to_string(columns) + " " + std::to_string(rows));
    }
    // Changes state without adding to calls; the colour shows up only in the texts printed after
    // it.
    void SetForeground(int color) override { foreground = color; }
    void SetBackground(int color) override {
        calls.push_back("SetBackground " + std::to_string(color));
    }
    void SetWorldWindow(const WorldWindow& w) override {
        window = w;
        calls.push_back("SetWorldWindow");
    }
    void Line(float x1, float y1, float x2, float y2, int color) override {
        lines.push_back({x1, y1, x2, y2, color});
    }
    void Circle(float x, float y, float radius, int color) override {
        circles.push_back({x, y, radius, color});
    }
    void LocateText(int r, int c) override {
        row = r;
        column = c;
    }
    void PrintLine(std::string_view text) override {
        texts.push_back({row, column, foreground, std::string(text)});
        // As on a text screen, the next line starts one row down in column 1 unless LocateText
        // moves it.
        ++row;
        column = 1;
    }

    // The texts in one colour.
    std::vector<RecordedText> TextsIn(int color) const {
        std::vector<RecordedText> found;
        for (const RecordedText& text : texts) {
            if (text.color == color) found.push_back(text);
        }
        return found;
    }

    std::vector<std::string> calls;  // the mode, grid, background and window, in order
    WorldWindow window;
    std::vector<RecordedLine> lines;
    std::vector<RecordedCircle> circles;
    std::vector<RecordedText> texts;
    // Stays -1 until a colour is set, so text printed too early can be recognized.
    int foreground = -1;

  private:
    int row = 1;
    int column = 1;
};

}  // namespace pna
