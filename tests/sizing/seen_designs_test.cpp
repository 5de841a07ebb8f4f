/*
 * Checks the set of designs a search has already met. Meet either adds a design or finds it again,
 * and returns an entry number that Mark and Has then use to store and read flags on it. The tests
 * run over shapes of different packed width, and cover meeting a design twice, telling close
 * designs apart, and keeping entries and flags while the table grows.
 */
#include "sizing/seen_designs.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pna {
namespace {

struct Shape {
    int dimension;
    int choices;
};

// One word a design (8 pipes of 4 bits), two words (34 of 3 bits, as Hanoi),
// one pipe of one size.
const std::vector<Shape> kShapes = {{8, 14}, {34, 6}, {1, 1}};

// The i-th of many distinct designs of the shape, every pipe taking part.
Design Numbered(const Shape& shape, int i) {
    // Writes i in base choices, lowest digit first: for 34 pipes of 6 sizes, i = 8 gives 2, then
    // 1, then zeros. Designs are distinct as long as i stays below choices to the power of
    // dimension.
    Design design(shape.dimension);
    for (int p = 0; p < shape.dimension; ++p) {
        design[p] = static_cast<uint8_t>(i % shape.choices);
        i /= shape.choices;
    }
    return design;
}

TEST(SeenDesigns, ADesignIsNewOnceAndKeepsItsEntry) {
    for (const Shape& shape : kShapes) {
        SeenDesigns seen(shape.dimension, shape.choices);
        // The highest index in every pipe, 13, 5 or 0 by shape, fills the packed form as far as
        // valid sizes can.
        const Design design(shape.dimension, static_cast<uint8_t>(shape.choices - 1));
        const SeenDesigns::Meeting first = seen.Meet(design);
        const SeenDesigns::Meeting again = seen.Meet(design);
        EXPECT_TRUE(first.fresh) << shape.dimension;
        EXPECT_FALSE(again.fresh) << shape.dimension;
        EXPECT_EQ(again.entry, first.entry);
        EXPECT_EQ(seen.size(), 1u);
    }
}

TEST(SeenDesigns, DesignsThatDifferInOnePipeAreDifferent) {
    for (const Shape& shape : kShapes) {
        // With one size there is no second design to tell apart.
        if (shape.choices < 2) continue;
        // The first, middle and last pipe, so that a difference at either end of the packed design
        // is noticed.
        for (int pipe : {0, shape.dimension / 2, shape.dimension - 1}) {
            SeenDesigns seen(shape.dimension, shape.choices);
            // The start must differ from choices - 1, set below, so this works for shapes of more
            // than two sizes.
            Design design(shape.dimension, 1);
            const uint32_t first = seen.Meet(design).entry;
            design[pipe] = static_cast<uint8_t>(shape.choices - 1);
            const SeenDesigns::Meeting other = seen.Meet(design);
            EXPECT_TRUE(other.fresh) << shape.dimension << " pipe " << pipe;
            EXPECT_NE(other.entry, first);
        }
    }
}

TEST(SeenDesigns, GrowingKeepsEveryDesignAndItsMarks) {
    constexpr int kDesigns = 5000;  // several times the first table
    // Must share no bit with kFeasible, or the Has checks below could not tell the two marks
    // apart.
    constexpr uint8_t kOther = 4;
    // The shape of one pipe and one size is left out, having a single design to offer.
    for (const Shape& shape : {kShapes[0], kShapes[1]}) {
        SeenDesigns seen(shape.dimension, shape.choices);
        std::vector<uint32_t> entries;
        for (int i = 0; i < kDesigns; ++i) {
            const SeenDesigns::Meeting met = seen.Meet(Numbered(shape, i));
            ASSERT_TRUE(met.fresh) << shape.dimension << " design " << i;
            seen.Mark(met.entry, i % 3 == 0 ? SeenDesigns::kFeasible : kOther);
            entries.push_back(met.entry);
        }
        // The second pass runs after all growth. A design taken for new, moved to another entry or
        // stripped of its mark shows up here.
        for (int i = 0; i < kDesigns; ++i) {
            const SeenDesigns::Meeting met = seen.Meet(Numbered(shape, i));
            ASSERT_FALSE(met.fresh) << shape.dimension << " design " << i;
            EXPECT_EQ(met.entry, entries[i]);
            EXPECT_EQ(seen.Has(met.entry, SeenDesigns::kFeasible), i % 3 == 0);
            EXPECT_EQ(seen.Has(met.entry, kOther), i % 3 != 0);
        }
        // Meeting known designs again must not have added any.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(kDesigns));
    }
}

}  // namespace
}  // namespace pna
