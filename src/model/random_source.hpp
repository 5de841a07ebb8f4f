#pragma once
// Pseudo-random numbers in [0, 1): the same sequence at every program start.

#include <cstdint>

namespace pna {

// splitmix64's finalizer: spreads the bits of z over the whole word, so that
// neighbouring inputs give unrelated outputs.
constexpr uint64_t MixBits(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class RandomSource {
  public:
    RandomSource() = default;
    // Another sequence for each seed (a search's islands each draw their own).
    explicit RandomSource(uint64_t seed) : state_(seed) {}

    // The next number of the sequence, 0 <= r < 1.
    double Next() {
        // splitmix64: portable, so every build repeats the same walks.
        state_ += kStep;
        return static_cast<double>(MixBits(state_) >> 11) * 0x1.0p-53;
    }

    // Moves on as n calls of Next would, at once: the state only counts the steps.
    void Skip(uint64_t n) { state_ += n * kStep; }

  private:
    static constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;
    uint64_t state_ = 0x5EED5EED5EED5EEDull;
};

}  // namespace pna
