// derivative_power_check: DerivativePower against std::pow over every positive
// finite float, on all cores. Prints the mismatches (the proof that the kernel
// stores what std::pow stores) and how often std::pow had to decide.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "hydraulics/derivative_power.hpp"

namespace {

constexpr uint32_t FirstPositive = 0x00000001;  // smallest subnormal
constexpr uint32_t LastFinite = 0x7f7fffff;     // FLT_MAX
constexpr uint32_t Chunk = 1 << 20;

struct Tally {
    uint64_t mismatches = 0;
    uint64_t decidedByPow = 0;
    uint32_t firstMismatch = 0;
};

Tally CheckRange(uint32_t first, uint32_t last) {
    Tally tally;
    for (uint32_t bits = first;; ++bits) {
        const float q = std::bit_cast<float>(bits);
        const double expected = std::pow(double{q}, double{pna::DerivativeExponent});
        if (std::bit_cast<uint64_t>(pna::DerivativePower(q)) != std::bit_cast<uint64_t>(expected)) {
            if (tally.mismatches++ == 0) tally.firstMismatch = bits;
        }
        if (!pna::KernelDerivativePower(q)) ++tally.decidedByPow;
        if (bits == last) break;
    }
    return tally;
}

}  // namespace

int main() {
    std::atomic<uint64_t> next{FirstPositive};
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<Tally> tallies(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (;;) {
                const uint64_t first = next.fetch_add(Chunk);
                if (first > LastFinite) return;
                const uint64_t last = std::min<uint64_t>(first + Chunk - 1, LastFinite);
                const Tally part =
                    CheckRange(static_cast<uint32_t>(first), static_cast<uint32_t>(last));
                if (part.mismatches != 0 && tallies[w].mismatches == 0)
                    tallies[w].firstMismatch = part.firstMismatch;
                tallies[w].mismatches += part.mismatches;
                tallies[w].decidedByPow += part.decidedByPow;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    Tally total;
    for (const Tally& t : tallies) {
        if (t.mismatches != 0 && total.mismatches == 0) total.firstMismatch = t.firstMismatch;
        total.mismatches += t.mismatches;
        total.decidedByPow += t.decidedByPow;
    }
    const uint64_t inputs = uint64_t{LastFinite} - FirstPositive + 1;
    std::printf("inputs=%" PRIu64 " mismatches=%" PRIu64 " decided_by_pow=%" PRIu64 " (%.3f%%)\n",
                inputs, total.mismatches, total.decidedByPow,
                100.0 * static_cast<double>(total.decidedByPow) / static_cast<double>(inputs));
    if (total.mismatches != 0)
        std::printf("first mismatch at float bits 0x%08" PRIx32 "\n", total.firstMismatch);
    return total.mismatches == 0 ? 0 : 1;
}
