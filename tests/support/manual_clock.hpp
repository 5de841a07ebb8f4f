#pragma once
// A clock for tests: it stands still until the test moves it.

#include "app/clock.hpp"

namespace pna {

class ManualClock : public Clock {
  public:
    TimePoint Now() override { return now_; }
    void Advance(std::chrono::steady_clock::duration by) { now_ += by; }

  private:
    TimePoint now_{};
};

}  // namespace pna
