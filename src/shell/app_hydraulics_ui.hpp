#pragma once
// The hydraulic routines' questions and progress lines on the real screen: alerts
// through the toolkit, progress straight onto the console, repairs through the
// pipe and loop forms.

#include <chrono>

#include "app/app.hpp"
#include "hydraulics/hydraulics_ui.hpp"

namespace pna {

class AppHydraulicsUi : public HydraulicsUi {
  public:
    explicit AppHydraulicsUi(App& app) : app_(app) {}

    int Alert(std::string_view text, int row1, int col1, int row2, int col2,
              std::string_view label1, std::string_view label2, std::string_view label3) override;
    void EditPipe(int pipe) override;
    void EditLoop(int loop) override;

    void Locate(int row, int col) override;
    void Color(int fore) override;
    void Print(std::string_view text) override;
    void NewLine() override;

    // Due once a display frame has passed since the screen was last shown.
    bool ProgressDue(bool last) override;
    void Show() override;
    void WaitKey() override;
    void RedrawMainScreen() override;

  private:
    App& app_;
    std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace pna
