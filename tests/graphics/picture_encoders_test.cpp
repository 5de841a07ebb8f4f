/*
 * Checks the PNG, sixel and kitty encoders by decoding their output and comparing it with the
 * source frame. The parameterized tests run the same sample picture at scales 1 and 2. The kitty
 * test splits its stream into chunks, joins the payloads and expects exactly the bytes of
 * EncodePng. The remaining tests pin down the limits of the scale, the sixel text of a plain frame
 * and the choice of scale for a window.
 */
#include "graphics/picture_encoders.hpp"

#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "picture_decoders.hpp"
#include "test_pictures.hpp"

namespace pna {
namespace {

class PictureEncoders : public testing::TestWithParam<int> {
  protected:
    const FrameGraphics picture_ = SamplePicture();
    // Refers into picture_, so it must stay declared after it: members are initialized in order of
    // declaration.
    const Frame& frame_ = picture_.frame();
};

TEST_P(PictureEncoders, ThePngDecodesToTheFramePixelForPixel) {
    const RgbImage image = DecodePng(EncodePng(frame_, GetParam()));
    EXPECT_EQ(FirstDifference(image, frame_, GetParam()), "");
}

TEST_P(PictureEncoders, TheSixelStreamDecodesToTheFramePixelForPixel) {
    const IndexedImage image = DecodeSixel(EncodeSixel(frame_, GetParam()));
    EXPECT_EQ(FirstDifference(image, frame_, GetParam()), "");
    // FirstDifference compares register numbers only, so the colours the stream defines for them
    // are checked here.
    for (int c = 0; c < ColorCount; ++c) {
        // Registers are given in whole percent: within one step of the palette.
        EXPECT_NEAR(image.registers[c].red, EgaPalette[c].red, 2) << c;
        EXPECT_NEAR(image.registers[c].green, EgaPalette[c].green, 2) << c;
        EXPECT_NEAR(image.registers[c].blue, EgaPalette[c].blue, 2) << c;
    }
}

// The APC escapes of a kitty transmission: their control keys and payloads.
struct KittyChunk {
    std::string keys;
    std::string payload;
};

std::vector<KittyChunk> KittyChunks(const std::string& stream) {
    const std::string start = "\x1b_G";
    const std::string end = "\x1b\\";
    std::vector<KittyChunk> chunks;
    for (size_t at = 0; at < stream.size();) {
        EXPECT_EQ(stream.compare(at, start.size(), start), 0) << "no chunk at " << at;
        const size_t semicolon = stream.find(';', at);
        const size_t close = stream.find(end, at);
        // A terminator before the semicolon means that the semicolon belongs to a later chunk. The
        // loop stops because there is no sound position to go on from.
        if (semicolon == std::string::npos || close == std::string::npos || close < semicolon) {
            ADD_FAILURE() << "unterminated chunk at " << at;
            break;
        }
        chunks.push_back({stream.substr(at + start.size(), semicolon - at - start.size()),
                          stream.substr(semicolon + 1, close - semicolon - 1)});
        at = close + end.size();
    }
    return chunks;
}

TEST_P(PictureEncoders, TheKittyChunksCarryThePngInBase64) {
    const std::vector<KittyChunk> chunks = KittyChunks(EncodeKitty(frame_, GetParam()));
    // With at least two chunks, the first and the last are different ones and both forms of the
    // keys are exercised.
    ASSERT_GE(chunks.size(), 2u);
    std::string payload;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const bool last = i + 1 == chunks.size();
        const std::string more = last ? "m=0" : "m=1";
        // Only the first chunk carries the picture's settings; m=1 announces more chunks and m=0
        // ends the transmission.
        EXPECT_EQ(chunks[i].keys, i == 0 ? "a=T,f=100,q=2," + more : more) << i;
        if (!last) {
            EXPECT_EQ(chunks[i].payload.size(), 4096u) << i;
        }
        EXPECT_LE(chunks[i].payload.size(), 4096u) << i;
        payload += chunks[i].payload;
    }
    // The payloads are joined before decoding, since base64 padding belongs at the end of the
    // whole text.
    EXPECT_EQ(DecodeBase64(payload), EncodePng(frame_, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureEncoders, testing::Values(1, 2),
                         [](const auto& param) { return "Scale" + std::to_string(param.param); });

TEST(PictureEncoders, ScaleBelowOneIsOneAndAboveTheLargestIsTheLargest) {
    const Frame frame(9);
    EXPECT_EQ(EncodeSixel(frame, 0), EncodeSixel(frame, 1));
    EXPECT_EQ(EncodePng(frame, -3), EncodePng(frame, 1));
    // The largest int makes sure that the scale is limited before it is multiplied by the frame's
    // size, which would overflow.
    for (const int huge : {kLargestPictureScale + 1, 1 << 20, std::numeric_limits<int>::max()}) {
        const IndexedImage sixel = DecodeSixel(EncodeSixel(frame, huge));
        EXPECT_EQ(sixel.width, Frame::Width * kLargestPictureScale) << huge;
        EXPECT_EQ(sixel.height, Frame::Height * kLargestPictureScale) << huge;
        const RgbImage png = DecodePng(EncodePng(frame, huge));
        EXPECT_EQ(png.width, Frame::Width * kLargestPictureScale) << huge;
    }
}

TEST(PictureEncoders, TheSixelStreamPaintsRunsAsRepeats) {
    // A plain frame is one repeat per band: 59 bands of "#9!640~$", the last
    // band two rows high.
    const std::string stream = EncodeSixel(Frame(9), 1);
    // Searching backwards from position 0 can match only there, so this checks how the stream
    // begins.
    EXPECT_EQ(stream.rfind("\x1bP0;1;0q\"1;1;640;350#0;2;0;0;0#1;2;0;0;67", 0), 0u);
    size_t repeats = 0;
    for (size_t at = 0; (at = stream.find("#9!640~$", at)) != std::string::npos; ++at)
        ++repeats;
    // 350 rows are 58 full bands and 2 rows over. Those 58 end in "$", while the last band uses
    // "B", the top two rows, and is followed directly by the terminator.
    EXPECT_EQ(repeats, 58u);
    EXPECT_NE(stream.find("#9!640B$\x1b\\"), std::string::npos);
}

TEST(PictureEncoders, LargestScaleThatFitsTheWindow) {
    struct Case {
        int width, height, scale;
    };
    // The tighter side decides: 3000 by 700 has room for 4 widths but only 2 heights, so 2. Zero
    // means that not even scale 1 fits.
    const Case cases[] = {
        {640, 350, 1},
        {639, 350, 0},
        {640, 349, 0},
        {1920, 1080, 3},
        {1280, 1050, 2},
        {3000, 700, 2},
        {0, 0, 0},
        {-1, 400, 0},
        {7680, 4320, kLargestPictureScale},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), kLargestPictureScale}};
    for (const Case& c : cases)
        EXPECT_EQ(LargestScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace pna
