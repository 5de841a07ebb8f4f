#include "model/random_source.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace pna {
namespace {

// A skip leaves the sequence where as many draws would: the search skips the
// draws of a shuffle it need not make and must go on as if it had.
TEST(RandomSource, SkippingNIsDrawingN) {
    for (const uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{0x5EED5EED5EED5EEDull}}) {
        for (const uint64_t n :
             {uint64_t{0}, uint64_t{1}, uint64_t{2}, uint64_t{7}, uint64_t{1000}}) {
            RandomSource drawn(seed);
            RandomSource skipped(seed);
            for (uint64_t i = 0; i < n; ++i)
                drawn.Next();
            skipped.Skip(n);
            for (int next = 0; next < 3; ++next) {
                EXPECT_EQ(std::bit_cast<uint64_t>(skipped.Next()),
                          std::bit_cast<uint64_t>(drawn.Next()))
                    << "seed " << seed << " skip " << n << " draw " << next;
            }
        }
    }
}

}  // namespace
}  // namespace pna
