#pragma once
// What a running search or proof shares with whoever watches it: the stop
// request (Esc) and the progress so far, read from another thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>

#include "sizing/sizing_problem.hpp"

namespace pna {

struct SizingProgress {
    uint64_t evaluations = 0;
    bool found = false;  // a feasible design is known
    double bestCost = std::numeric_limits<double>::infinity();
    float bestLowestPressure = 0;  // of the best design
    Design best;
};

class SearchControl {
  public:
    void RequestStop() { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

    void CountEvaluations(uint64_t n) { evaluations_.fetch_add(n, std::memory_order_relaxed); }
    // Keeps the design when it is feasible and cheaper than the best so far (the
    // lower design of equal cost, so that the order of the offers does not matter).
    void Offer(const Design& design, const Evaluation& evaluation);
    double BestCost() const { return bestCost_.load(std::memory_order_relaxed); }
    SizingProgress Progress() const;

  private:
    // Each on a cache line of its own: every island reads the stop request at
    // every candidate and the proof's workers the best cost at every choice,
    // while the count is written now and then.
    static constexpr std::size_t kCacheLine = 64;
    alignas(kCacheLine) std::atomic<bool> stop_{false};
    alignas(kCacheLine) std::atomic<uint64_t> evaluations_{0};
    alignas(kCacheLine) std::atomic<double> bestCost_{std::numeric_limits<double>::infinity()};
    alignas(kCacheLine) mutable std::mutex mutex_;
    SizingProgress best_;
};

}  // namespace pna
