/*
 * Numbers each distinct design in order of arrival, using packed keys and an open-addressed hash
 * table. Meet packs the design into the shared buffer key_, looks for its slot and appends an
 * entry when there is none. Growing rebuilds only the slots, so entry numbers stay valid.
 */
#include "sizing/seen_designs.hpp"

#include <algorithm>
#include <bit>

#include "model/random_source.hpp"

namespace pna {
namespace {

constexpr int kWordBits = 64;
constexpr int kFirstSlotBits = 10;
// The table grows once it is half full, so that a probe ends within a few slots.
constexpr std::size_t kLoadDivisor = 2;

}  // namespace

// With 8 choices a pipe takes 3 bits and a word holds 21 pipes, so 34 pipes need 2 words. At least
// one bit is used, as a single choice would otherwise divide by zero.
SeenDesigns::SeenDesigns(int dimension, int choices)
    : dimension_(dimension),
      bitsPerPipe_(
          std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(choices - 1))))),
      pipesPerWord_(kWordBits / bitsPerPipe_),
      words_(std::max(1, (dimension + pipesPerWord_ - 1) / pipesPerWord_)),
      slotBits_(kFirstSlotBits),
      key_(words_),
      slots_(std::size_t{1} << slotBits_) {}

void SeenDesigns::Pack(const Design& design) {
    int i = 0;
    for (uint64_t& word : key_) {
        word = 0;
        for (int shift = 0; shift < pipesPerWord_ * bitsPerPipe_ && i < dimension_;
             shift += bitsPerPipe_)
            word |= uint64_t{design[i++]} << shift;
    }
}

uint64_t SeenDesigns::HashOf(const uint64_t* key) const {
    uint64_t h = 0;
    for (int w = 0; w < words_; ++w)
        h = MixBits(h ^ key[w]);
    return h;
}

// The first word is kept in the slot, so most mismatches need no look at the stored key. Slots
// hold the entry plus one, because 0 marks an empty slot.
bool SeenDesigns::Holds(const Slot& slot, const uint64_t* key) const {
    if (slot.first != key[0]) return false;
    const uint64_t* held = KeyOf(slot.entry - 1);
    for (int w = 1; w < words_; ++w)
        if (held[w] != key[w]) return false;
    return true;
}

// The slot that holds the key, or the empty one where it would go.
uint32_t SeenDesigns::SlotOf(const uint64_t* key) const {
    const uint32_t mask = static_cast<uint32_t>(slots_.size() - 1);
    // The hash's top bits pick the first slot; the probe then steps on, wrapping at the end. It
    // stops because empty slots always remain.
    uint32_t slot = static_cast<uint32_t>(HashOf(key) >> (kWordBits - slotBits_));
    while (slots_[slot].entry != 0 && !Holds(slots_[slot], key))
        slot = (slot + 1) & mask;
    return slot;
}

void SeenDesigns::Grow() {
    ++slotBits_;
    slots_.assign(std::size_t{1} << slotBits_, Slot{});
    for (uint32_t entry = 0; entry < marks_.size(); ++entry) {
        const uint64_t* key = KeyOf(entry);
        slots_[SlotOf(key)] = {key[0], entry + 1};
    }
}

SeenDesigns::Meeting SeenDesigns::Meet(const Design& design) {
    Pack(design);
    const uint32_t slot = SlotOf(key_.data());
    if (slots_[slot].entry != 0) return {false, slots_[slot].entry - 1};
    const auto entry = static_cast<uint32_t>(marks_.size());
    keys_.insert(keys_.end(), key_.begin(), key_.end());
    marks_.push_back(0);
    slots_[slot] = {key_[0], entry + 1};
    // The first growth comes at 512 entries in 1024 slots. It makes slot out of date, but not
    // entry.
    if (marks_.size() * kLoadDivisor >= slots_.size()) Grow();
    return {true, entry};
}

}  // namespace pna
