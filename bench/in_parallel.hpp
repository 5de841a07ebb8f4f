#pragma once
// The exhaustive checks' one way of spreading a range over the cores: chunks of
// [first, end) handed out to up to maxThreads threads (the machine may be shared),
// each adding into a tally of its own, the tallies summed at the end.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace pna::bench {

// check(chunkFirst, chunkEnd, tally) for every chunk; Tally has += .
template <class Tally, class Check>
Tally InParallel(uint64_t first, uint64_t end, uint64_t chunk, unsigned maxThreads,
                 const Check& check) {
    std::atomic<uint64_t> next{first};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, maxThreads);
    std::vector<Tally> tallies(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (;;) {
                const uint64_t from = next.fetch_add(chunk);
                if (from >= end) return;
                check(from, std::min(from + chunk, end), tallies[w]);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    Tally total;
    for (const Tally& t : tallies)
        total += t;
    return total;
}

}  // namespace pna::bench
