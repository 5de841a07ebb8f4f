#pragma once
// The hydraulic grade lines of an open network plot: at every whole length unit
// between the lowest and highest node head, a line across each loop where the
// grade crosses its pipes, labelled with its level where labels do not crowd.

#include <cstddef>
#include <vector>

#include "graphics/graphics_screen.hpp"
#include "graphics/plot_window.hpp"
#include "model/network.hpp"

namespace pna {

// At most this many grade labels are written; lines beyond them are drawn bare.
inline constexpr size_t MaxGradeLabels = 500;

// The cells of the grade labels written so far.
class GradeLabelList {
  public:
    // Adds the cell and says yes when it keeps two rows or four columns away
    // from every earlier label and the list has room.
    bool Place(TextCell cell);

  private:
    std::vector<TextCell> cells_;
};

// Draws the grade lines inside the window with their labels.
void GradeContours(const Network& net, const PlotWindow& window, GraphicsScreen& screen);

}  // namespace pna
