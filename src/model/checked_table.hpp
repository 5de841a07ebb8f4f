#pragma once
// A fixed table with slots 0..Capacity; any other index is run-time error 9,
// never undefined behaviour, whatever a file or a form put into a count.

#include <array>
#include <cstddef>

#include "model/run_time_error.hpp"

namespace pna {

template <typename T, int Capacity>
class CheckedTable {
  public:
    static constexpr int capacity = Capacity;

    T& operator[](long index) { return slots_[Checked(index)]; }
    const T& operator[](long index) const { return slots_[Checked(index)]; }

    bool operator==(const CheckedTable&) const = default;

  private:
    static std::size_t Checked(long index) {
        if (index < 0 || index > Capacity) throw RunTimeError(SubscriptOutOfRange);
        return static_cast<std::size_t>(index);
    }

    std::array<T, Capacity + 1> slots_{};
};

}  // namespace pna
