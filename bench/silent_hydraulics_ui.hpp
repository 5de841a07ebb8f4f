#pragma once
// A HydraulicsUi for timing: every alert is left without a choice, nothing is
// shown and no key is waited for.

#include "hydraulics/hydraulics_ui.hpp"

namespace pna {

class SilentHydraulicsUi : public HydraulicsUi {
  public:
    int Alert(std::string_view, int, int, int, int, std::string_view, std::string_view,
              std::string_view) override {
        return 0;
    }
    void EditPipe(int) override {}
    void EditLoop(int) override {}
    void Locate(int, int) override {}
    void Color(int) override {}
    void Print(std::string_view) override {}
    void NewLine() override {}
    bool ProgressDue(bool) override { return false; }
    void Show() override {}
    void WaitKey() override {}
    void RedrawMainScreen() override {}
};

}  // namespace pna
