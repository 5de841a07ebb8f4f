#pragma once
// How a search shares its evaluations among islands. There are more islands
// than threads, handed to the threads as they come free, because islands of
// equal shares take unequal time (the passes a candidate takes vary from one
// part of the designs to another): deep islands first, for the depth the
// search needs, then shallow ones that fill the threads up to the same end.

#include <cstdint>
#include <vector>

namespace pna {

// The evaluations of each island, in the order they are handed out, each
// above 0 and together the evaluations.
std::vector<uint64_t> IslandBudgets(uint64_t evaluations, int threads);

}  // namespace pna
