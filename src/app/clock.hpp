#pragma once
// The seam to the time of day: the analysis screen throttles its progress lines
// by it. The program reads the steady clock; tests move a clock of their own.

#include <chrono>

namespace pna {

class Clock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint Now() = 0;
};

class SteadyClock : public Clock {
  public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
};

}  // namespace pna
