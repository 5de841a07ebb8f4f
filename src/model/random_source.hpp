#pragma once
// Pseudo-random numbers in [0, 1): the same sequence at every program start.

#include <cstdint>

namespace pna {

class RandomSource {
  public:
    RandomSource() = default;
    // Another sequence for each seed (a search's islands each draw their own).
    explicit RandomSource(uint64_t seed) : state_(seed) {}

    // The next number of the sequence, 0 <= r < 1.
    double Next() {
        // splitmix64: portable, so every build repeats the same walks.
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

  private:
    uint64_t state_ = 0x5EED5EED5EED5EEDull;
};

}  // namespace pna
