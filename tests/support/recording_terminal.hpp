#pragma once
// A scripted terminal that keeps every screen the program sent, not only the last.

#include <vector>

#include "support/scripted_terminal.hpp"

namespace pna::testing {

class RecordingTerminal : public ScriptedTerminal {
  public:
    void Present(const CellScreen& screen) override {
        ScriptedTerminal::Present(screen);
        presented.push_back(screen);
    }
    std::vector<CellScreen> presented;
};

}  // namespace pna::testing
