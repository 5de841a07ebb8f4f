/*
 * Checks how catalogue text becomes a list of pipe sizes, and how bad input is refused.
 * ParseCatalogue is given text directly, so the exact sizes and the line number in a
 * CatalogueError can be compared. LoadCatalogue is tried on the shipped files, on a missing one
 * and on a FIFO.
 */
#include "sizing/catalogue.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "sizing/benchmark_networks.hpp"
#include "support/temp_dir.hpp"

namespace pna {
namespace {

TEST(Catalogue, ReadsSizesInAnyUnitSortedByDiameterWithAnOptionalC) {
    // The text mixes what a spreadsheet or a hand edit may leave: CRLF line ends, blanks after
    // commas, an empty line and an empty last field.
    const Catalogue sizes = ParseCatalogue(
        "name,diameter,unit,cost_per_m,C\r\n"
        "DN300, 300, mm, 120.5, 140\r\n"
        "8 in,8,in,23,\r\n"
        "\r\n"
        "half metre,0.5,m,300,\r\n"
        "DN20,2,cm,4.25,\r\n");
    ASSERT_EQ(sizes.size(), 4u);
    // Diameters are held in centimetres, and the order follows them, not the text: 2, 20.32, 30
    // and 50. An empty C becomes 0.
    EXPECT_EQ(sizes[0], (PipeSize{"DN20", 2.0, 4.25, 0}));
    EXPECT_EQ(sizes[1], (PipeSize{"8 in", 8 * 2.54, 23, 0}));
    EXPECT_EQ(sizes[2], (PipeSize{"DN300", 30.0, 120.5, 140}));
    EXPECT_EQ(sizes[3], (PipeSize{"half metre", 50.0, 300, 0}));
}

TEST(Catalogue, RefusesWhatItCannotReadNamingTheLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"diameter,name,unit,cost_per_m\n1 in,1,in,2\n", 1},
        {"name,diameter,unit,cost_per_m\n1 in,1,in,2\n2 in,2,yd,5\n", 3},
        {"name,diameter,unit,cost_per_m\n1 in,one,in,2\n", 2},
        {"name,diameter,unit,cost_per_m\n1 in,1,in,-2\n", 2},
        {"name,diameter,unit,cost_per_m\n1 in,0,in,2\n", 2},
        {"name,diameter,unit,cost_per_m\n1 in,1,in\n", 2},
        {"name,diameter,unit,cost_per_m\n1 in,1,in,2,130\n", 2},
        {"name,diameter,unit,cost_per_m,C\n1 in,1,in,2,x\n", 2},
        {"name,diameter,unit,cost_per_m\n,1,in,2\n", 2},
        {"name,diameter,unit,cost_per_m\n\n", 2},
        {"name,diameter,unit,cost_per_m\n1 in,1,in,2\n25.4 mm,25.4,mm,3\n", 0},
    };
    for (const Case& c : cases) {
        try {
            ParseCatalogue(c.text);
            // Reached only if the text was accepted, which is a failure too.
            ADD_FAILURE() << c.text;
        } catch (const CatalogueError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text << error.what();
        }
    }
}

TEST(Catalogue, ShippedBenchmarkCataloguesAreThePublishedOnes) {
    const Catalogue twoLoop = testing::TwoLoopCatalogue();
    const double inches[] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
    const double costs[] = {2, 5, 8, 11, 16, 23, 32, 50, 60, 90, 130, 170, 300, 550};
    // Stops the test on a wrong count, because the loop below uses the catalogue's size to index
    // both arrays.
    ASSERT_EQ(twoLoop.size(), 14u);
    for (size_t i = 0; i < twoLoop.size(); ++i) {
        EXPECT_DOUBLE_EQ(twoLoop[i].diameterCm, inches[i] * 2.54);
        EXPECT_EQ(twoLoop[i].costPerMetre, costs[i]);
        EXPECT_EQ(twoLoop[i].hwC, 0);
    }
    const Catalogue hanoi = LoadCatalogue(testing::DataPath("catalogues/hanoi.csv"));
    ASSERT_EQ(hanoi.size(), 6u);
    EXPECT_DOUBLE_EQ(hanoi.front().diameterCm, 12 * 2.54);
    EXPECT_EQ(hanoi.front().costPerMetre, 45.726);
    EXPECT_DOUBLE_EQ(hanoi.back().diameterCm, 40 * 2.54);
    EXPECT_EQ(hanoi.back().costPerMetre, 278.28);
}

TEST(Catalogue, AFileThatCannotBeReadIsACatalogueError) {
    EXPECT_THROW(LoadCatalogue(testing::DataPath("catalogues/no_such.csv")), CatalogueError);
    // A FIFO with no writer is refused at once, not waited on.
    const TempDir dir;
    const std::string fifo = dir / "sizes.csv";
    // Must succeed before the load is tried: without the FIFO, the load would throw for a missing
    // file and prove nothing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(LoadCatalogue(fifo), CatalogueError);
}

}  // namespace
}  // namespace pna
