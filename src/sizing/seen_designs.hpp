#pragma once
// The designs an island has solved, with whether each was feasible and which
// of its neighbourhoods are known to hold nothing better: a flat open-addressed
// table of the designs packed into 64-bit words, so that a search that meets
// the same designs again and again looks each one up in a few cache lines and
// allocates nothing per look-up.

#include <cstdint>
#include <vector>

#include "sizing/sizing_problem.hpp"

namespace pna {

class SeenDesigns {
  public:
    SeenDesigns(int dimension, int choices);

    // A design's entry, and whether it was new: then it is recorded, infeasible
    // and with no neighbourhood closed until told otherwise.
    struct Meeting {
        bool fresh = false;
        uint32_t entry = 0;
    };
    Meeting Meet(const Design& design);
    std::size_t size() const { return marks_.size(); }

    // What is known of an entry: feasible, and the neighbourhoods (a bit each)
    // in which every cheaper design is known to be infeasible.
    static constexpr uint8_t kFeasible = 1;
    bool Has(uint32_t entry, uint8_t mark) const { return (marks_[entry] & mark) != 0; }
    void Mark(uint32_t entry, uint8_t mark) { marks_[entry] |= mark; }

  private:
    // The first word of the design's key beside its entry, so that a look-up
    // of a design that packs into one word reads one cache line.
    struct Slot {
        uint64_t first = 0;
        uint32_t entry = 0;  // 0: empty, else entry + 1
    };

    void Pack(const Design& design);
    const uint64_t* KeyOf(uint32_t entry) const {
        return keys_.data() + std::size_t{entry} * words_;
    }
    uint64_t HashOf(const uint64_t* key) const;
    bool Holds(const Slot& slot, const uint64_t* key) const;
    uint32_t SlotOf(const uint64_t* key) const;
    void Grow();

    int dimension_;
    int bitsPerPipe_;
    int pipesPerWord_;
    int words_;                   // per design
    int slotBits_;                // the table has 2^slotBits_ slots
    std::vector<uint64_t> key_;   // the design being met, packed
    std::vector<uint64_t> keys_;  // every design met, packed, words_ each
    std::vector<uint8_t> marks_;
    std::vector<Slot> slots_;
};

}  // namespace pna
