/*
 * Tests the optional trailer that follows the fixed layout of a design file and carries the pipe
 * length setting, the IDs and the limits. The tests append trailer text to the example file, or
 * let DesignFileText write it, and check the network that ReadDesignFile fills. That network often
 * holds other values beforehand, so that a read which keeps old data, or a failed read which
 * changes something, shows up.
 */
#include "designfile/design_trailer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "designfile/design_file.hpp"
#include "designfile/example_design.hpp"
#include "support/code_of.hpp"

namespace pna {
namespace {

// The example with every kind of trailer line.
Network ExampleWithTrailer() {
    Network net = ExampleNetwork();
    net.pipeLengths = PipeLengths::AsEntered;
    net.ids.nodes[1] = "R1";
    net.ids.nodes[3] = "J-3";
    net.ids.pipes[4] = "P4";
    // The middle limit is left unset and has no line in kExampleTrailer.
    net.limits = {20.0f, {}, 2.5f};
    return net;
}

// The order is the length setting, node IDs by number, pipe IDs, then the limits that are set.
// Nodes 2 and 4 have no ID and so no line.
constexpr const char* kExampleTrailer =
    "PNA TRAILER 1\r\n"
    "lengths as-entered\r\n"
    "node-id 1 R1\r\n"
    "node-id 3 J-3\r\n"
    "pipe-id 4 P4\r\n"
    "min-pressure-head 20\r\n"
    "max-velocity 2.5\r\n"
    "END TRAILER\r\n";

TEST(DesignTrailer, ADesignWithoutNewDataWritesTodaysFile) {
    const Network plain = ExampleNetwork();
    EXPECT_EQ(DesignTrailerText(plain), "");
    EXPECT_EQ(DesignFileText(plain), ExampleDesignFile());
}

TEST(DesignTrailer, TheSettingAndTheIdsFollowTheLayoutAndReadBack) {
    const Network net = ExampleWithTrailer();
    EXPECT_EQ(DesignFileText(net), ExampleDesignFile() + kExampleTrailer);
    Network back;
    back.ids.pipes[2] = "stale";  // nothing of an earlier design's IDs stays
    ReadDesignFile(DesignFileText(net), back);
    EXPECT_EQ(back.pipeLengths, PipeLengths::AsEntered);
    EXPECT_EQ(back.ids, net.ids);
    EXPECT_EQ(back.limits, net.limits);
}

TEST(DesignTrailer, EachLimitAloneMakesATrailerAndReadsBackBitForBit) {
    // With the seven digits of the layout, 123.456789f would be written as 123.4568 and read back
    // as another float, so the trailer has to keep more digits.
    const DesignLimits cases[] = {{20.0f, {}, {}}, {{}, 123.456789f, {}}, {{}, {}, 1e-3f}};
    for (const DesignLimits& limits : cases) {
        Network net = ExampleNetwork();
        net.limits = limits;
        const std::string text = DesignFileText(net);
        ASSERT_TRUE(text.starts_with(ExampleDesignFile()));
        EXPECT_NE(DesignTrailerText(net), "");
        Network back;
        back.limits = {1.0f, 2.0f, 3.0f};  // nothing of an earlier design's limits stays
        ReadDesignFile(text, back);
        EXPECT_EQ(back.limits, limits);
    }
}

TEST(DesignTrailer, AFileWithoutOneReadsAsTheDefaults) {
    // Blank lines, or text that does not open as a trailer, are passed over without an error, and
    // the values set by ExampleWithTrailer go back to the defaults.
    for (const std::string tail : {"", "\r\n\r\n", " 17 junk an earlier version ignored\r\n"}) {
        Network net = ExampleWithTrailer();
        ReadDesignFile(ExampleDesignFile() + tail, net);
        EXPECT_EQ(net.pipeLengths, PipeLengths::FromPlan) << tail;
        EXPECT_EQ(net.ids, ItemIds{}) << tail;
        EXPECT_FALSE(net.limits.Any()) << tail;
    }
}

TEST(DesignTrailer, LineFeedsAloneAndTheFromThePlanValueRead) {
    Network net;
    // The layout keeps its \r\n here while the trailer ends its lines with \n, so both endings can
    // meet in one file.
    ReadDesignFile(
        ExampleDesignFile() + "PNA TRAILER 1\nlengths from-the-plan\npipe-id 1 a\nEND TRAILER\n",
        net);
    EXPECT_EQ(net.pipeLengths, PipeLengths::FromPlan);
    EXPECT_EQ(net.ids.pipes[1], "a");
}

TEST(DesignTrailer, ATrailerThisVersionCannotReadFailsAndChangesNothing) {
    // Item numbers have to fit the design being read, which has four nodes and four pipes. The
    // long ID without a note has 32 characters and is refused for its length.
    const char* trailers[] = {
        "PNA TRAILER 2\r\nEND TRAILER\r\n",                      // a newer version
        "PNA TRAILER\r\nEND TRAILER\r\n",                        // no version
        "PNA TRAILER 1\r\nlimits 3\r\nEND TRAILER\r\n",          // a key of a later version
        "PNA TRAILER 1\r\nlengths\r\nEND TRAILER\r\n",           // no value
        "PNA TRAILER 1\r\nlengths surveyed\r\nEND TRAILER\r\n",  // an unknown value
        "PNA TRAILER 1\r\nnode-id 5 J5\r\nEND TRAILER\r\n",      // no node 5
        "PNA TRAILER 1\r\npipe-id 0 P0\r\nEND TRAILER\r\n",      // no pipe 0
        "PNA TRAILER 1\r\npipe-id x P1\r\nEND TRAILER\r\n",      // not a number
        "PNA TRAILER 1\r\npipe-id 1 P 1\r\nEND TRAILER\r\n",     // a blank in an ID
        "PNA TRAILER 1\r\npipe-id 1 \r\nEND TRAILER\r\n",        // an empty ID
        "PNA TRAILER 1\r\npipe-id 1 P;1\r\nEND TRAILER\r\n",     // a ';' in an ID
        "PNA TRAILER 1\r\npipe-id 1 12345678901234567890123456789012\r\nEND TRAILER\r\n",
        "PNA TRAILER 1\r\nmax-velocity fast\r\nEND TRAILER\r\n",   // not a number
        "PNA TRAILER 1\r\nmin-pressure-head \r\nEND TRAILER\r\n",  // no value
        "PNA TRAILER 1\r\nlengths as-entered\r\n",                 // cut short
    };
    for (const char* trailer : trailers) {
        Network net = ExampleWithTrailer();
        net.pipeCount = 9;  // anything a failed read would overwrite
        const Network before = net;
        // CodeOf gives 0 when nothing is thrown, so any error code passes here.
        EXPECT_NE(CodeOf([&] { ReadDesignFile(ExampleDesignFile() + trailer, net); }), 0)
            << trailer;
        EXPECT_EQ(net, before) << trailer;
    }
}

}  // namespace
}  // namespace pna
