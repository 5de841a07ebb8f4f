// Pictures on a terminal: reading its answers, choosing the way to show the
// plot, and the escape stream written for it, decoded back into pixels.

#include "toolkit/terminal_picture.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "graphics/frame_drawing.hpp"
#include "graphics/palette.hpp"
#include "graphics/picture_encoders.hpp"

namespace pna {
namespace {

using namespace std::chrono_literals;

// What the answers in the bytes say, as the key decoder hands them over.
QueryAnswer Answered(std::string_view bytes) {
    // The decoder keeps its own parsing state between bytes and passes what it recognises to the
    // reader it was given. The reader is declared first so that it outlives the decoder that
    // points to it.
    QueryAnswerReader reader;
    KeyDecoder decoder(&reader);
    for (const char byte : bytes)
        decoder.Byte(static_cast<unsigned char>(byte));
    return reader.answer();
}

TEST(TerminalPicture, TheAnswersSayWhatTheTerminalCanShow) {
    struct Case {
        const char* bytes;
        // Only the device attributes reply, once its final c has come, makes an answer complete. A
        // window size on its own does not.
        bool complete;
        // Attribute 4 counts only as a whole number in a finished reply, so 14 does not set it and
        // neither does a 4 whose reply has no end yet.
        bool sixel;
        bool kitty;
        // The terminal tells the height before the width, so 4;700;1200 must come out as width
        // 1200 and height 700.
        int width;
        int height;
    };
    // The reader passes odd sizes on as numbers: a height too large for int becomes 0 and a
    // negative width stays negative. Rejecting them is left to ChoosePicture, whose cases include
    // a width of -1300.
    const Case cases[] = {
        {"\033[?62;4;9;22c", true, true, false, 0, 0},
        {"\033[?1;2c", true, false, false, 0, 0},
        {"\033[?1;14c", true, false, false, 0, 0},  // 14 is not 4
        {"\033[?4c", true, true, false, 0, 0},
        {"\033_Gi=31;OK\033\\\033[?62;22c", true, false, true, 0, 0},
        {"\033_Gi=31;ENOTSUPPORTED:no\033\\\033[?62c", true, false, false, 0, 0},
        {"\033[4;700;1200t\033[?64;4c", true, true, false, 1200, 700},
        {"x\033[4;700;1200t", false, false, false, 1200, 700},                  // DA1 not yet come
        {"\033[?62;4", false, false, false, 0, 0},                              // not all of it yet
        {"\033[4;99999999999999999999;-5t\033[?4c", true, true, false, -5, 0},  // beyond int
        {"", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const QueryAnswer answer = Answered(c.bytes);
        EXPECT_EQ(answer.complete, c.complete) << c.bytes + 1;
        EXPECT_EQ(answer.sixel, c.sixel) << c.bytes + 1;
        EXPECT_EQ(answer.kitty, c.kitty) << c.bytes + 1;
        EXPECT_EQ(answer.pixelWidth, c.width) << c.bytes + 1;
        EXPECT_EQ(answer.pixelHeight, c.height) << c.bytes + 1;
    }
}

// The answer is taken by value, so the shared sixel and both answers keep their own sizes while
// each case gets a changed copy.
QueryAnswer Told(QueryAnswer answer, int width, int height) {
    answer.pixelWidth = width;
    answer.pixelHeight = height;
    return answer;
}

TEST(TerminalPicture, TheChoiceIsKittyThenSixelAtTheLargestScaleThatFitsElseTheCells) {
    QueryAnswer sixel;
    sixel.complete = sixel.sixel = true;
    QueryAnswer both = sixel;
    both.kitty = true;
    QueryAnswer sized = sixel;
    sized.pixelWidth = 1300;
    sized.pixelHeight = 800;
    struct Case {
        QueryAnswer answer;
        // The pixels come first, width then height, followed by the rows and, where given, the
        // columns of cells. The height divided by the rows gives the row kept free of the picture.
        WindowPixels window;
        PictureChoice choice;
    };
    // A frame is 640 by 350, so scale 3 needs 1920 by 1050. A height of 1200 in 30 rows leaves
    // 1160 and gets 3, while 1080 leaves 1044 and gets 2. A size that is unknown or not believed
    // still gives a picture, at scale 1; only a believed size that is too small falls back to the
    // cells.
    const Case cases[] = {
        {QueryAnswer{}, {1920, 1080, 30}, {PictureKind::Cells, 0}},
        {sixel, {1920, 1080, 30}, {PictureKind::Sixel, 2}},  // 1080 less a row of 36 is 1044
        {sixel, {1920, 1200, 30}, {PictureKind::Sixel, 3}},
        {both, {1920, 1200, 30}, {PictureKind::Kitty, 3}},
        {sixel, {700, 400, 25}, {PictureKind::Sixel, 1}},
        {sixel, {600, 400, 25}, {PictureKind::Cells, 0}},  // too narrow even at scale 1
        {sixel, {0, 0, 25}, {PictureKind::Sixel, 1}},      // size not known
        {sized, {0, 0, 25}, {PictureKind::Sixel, 2}},      // the size the terminal told
        // Sizes no window of its cells can have count as none told.
        {sixel, {65535, 65535, 25, 80}, {PictureKind::Sixel, 1}},
        {sixel, {1920, 1080, 0, 0}, {PictureKind::Sixel, 3}},  // no row known to spare
        {sixel, {65535, 65535, 0, 0}, {PictureKind::Sixel, kLargestPictureScale}},
        {both, {7680, 4320, 120, 480}, {PictureKind::Kitty, kLargestPictureScale}},
        {Told(sixel, 2147483647, 2147483647), {0, 0, 25, 80}, {PictureKind::Sixel, 1}},
        {Told(sixel, 1000000, 1000000), {0, 0, 25, 80}, {PictureKind::Sixel, 1}},
        {Told(sixel, 99999, 99999), {0, 0, 25, 80}, {PictureKind::Sixel, 1}},
        {Told(both, 2147483647, 2147483647),
         {0, 0, 0, 0},
         {PictureKind::Kitty, kLargestPictureScale}},
        {Told(sixel, 0, 0), {0, 0, 25, 80}, {PictureKind::Sixel, 1}},
        {Told(sixel, -1300, 800), {0, 0, 25, 80}, {PictureKind::Sixel, 1}},
        {Told(sixel, 1300, 800), {0, 0, 25, 80}, {PictureKind::Sixel, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChoosePicture(c.answer, c.window), c.choice)
            << c.window.width << " x " << c.window.height;
    }
}

// The link to a terminal: what was written to it, and its window.
class RecordingLink : public PictureLink {
  public:
    explicit RecordingLink(WindowPixels window) : window_(window) {}

    // Successive writes are joined, so the tests see one stream however the sender splits it.
    void Write(std::string_view bytes) override { written += bytes; }
    WindowPixels Window() override { return window_; }

    // Public so that a test can cut the stream apart, or empty it between sending and clearing.
    std::string written;

  private:
    WindowPixels window_;
};

// The answers come among the keys, in pieces, whenever the terminal sends them;
// the decoder takes them out and the keys stay as typed.
TEST(TerminalPicture, TheAnswerIsTakenFromAmongTheKeysAndWaitedForUntilItsBudget) {
    // Time is passed in as a value, so the budget is checked to the millisecond without any
    // sleeping.
    const PictureAnswers::Clock::time_point asked{1h};
    PictureAnswers answers;
    KeyDecoder decoder(&answers);
    answers.Asked(asked, 500ms);
    EXPECT_EQ(answers.Left(asked + 100ms), 400ms);
    // A kitty answer, the key x, a window size, the key y, and then device attributes cut off
    // after a semicolon. The decoder has to hold that unfinished reply until the next bytes.
    for (const char byte : std::string_view("\033_Gi=31;OK\033\\x\033[4;700;1200ty\033[?62;"))
        decoder.Byte(static_cast<unsigned char>(byte));
    EXPECT_FALSE(answers.Known().complete);  // the attributes are not all there yet
    // The first two bytes finish the reply begun above, and z must come out as a plain key again.
    for (const char byte : std::string_view("4cz"))
        decoder.Byte(static_cast<unsigned char>(byte));
    std::string keys;
    while (const std::optional<InputEvent> event = decoder.Next())
        keys += static_cast<char>(event->key);
    EXPECT_EQ(keys, "xyz");
    const QueryAnswer answer = answers.Known();
    EXPECT_TRUE(answer.complete);
    EXPECT_TRUE(answer.kitty);
    EXPECT_TRUE(answer.sixel);
    EXPECT_EQ(answer.pixelWidth, 1200);
    EXPECT_EQ(answer.pixelHeight, 700);
    // The same moment left 400ms before the answer was complete, so it is completeness and not
    // time that ends the wait.
    EXPECT_EQ(answers.Left(asked + 100ms), 0ms);  // complete: no more waiting

    PictureAnswers partial;
    partial.Asked(asked, 500ms);
    // The body of the kitty reply is handed over directly, without the escape bytes that the
    // decoder would have removed.
    partial.CommandAnswer("Gi=31;OK");
    EXPECT_EQ(partial.Left(asked + 499ms), 1ms);
    EXPECT_EQ(partial.Left(asked + 500ms), 0ms);
    EXPECT_FALSE(partial.Known().kitty);  // not complete by then: no pictures
    // Scale 2 would fit this window, so it is the incomplete answer and not the size that rules
    // the picture out.
    EXPECT_EQ(ChoosePicture(partial.Known(), {1300, 800, 25}), PictureChoice{});

    // With no question sent there is nothing to wait for, so the time left is zero from the start.
    const PictureAnswers neverAsked;
    EXPECT_EQ(neverAsked.Left(asked), 0ms);
}

// What a sixel stream paints: the colour register of every pixel, -1 where
// nothing was painted, and the registers' colours.
struct SixelImage {
    int width = 0;
    int height = 0;
    // Row after row from the top, and empty until the raster attributes have given the size.
    std::vector<int> pixels;
    std::vector<Rgb> registers = std::vector<Rgb>(256);

    // There is no range check: x and y must lie inside the image.
    int At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Leaves i on the first byte that is not a digit. With no digits there the value is 0 and i does
// not move, so an omitted parameter reads as 0.
int ReadNumber(std::string_view s, size_t& i) {
    int value = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        value = value * 10 + (s[i++] - '0');
    return value;
}

// The result has at least one value, which lets the caller read the first without a check. From
// 1;1;1280;700 it gives four values and leaves i just after the last digit.
std::vector<int> ReadNumbers(std::string_view s, size_t& i) {
    std::vector<int> values{ReadNumber(s, i)};
    while (i < s.size() && s[i] == ';') {
        ++i;
        values.push_back(ReadNumber(s, i));
    }
    return values;
}

// Scales 0 to 100 percent to 0 to 255, rounding to the nearest: 67 percent is 170.85 and becomes
// 171.
uint8_t Level(int percent) {
    return static_cast<uint8_t>(percent * 255 / 100.0 + 0.5);
}

// Decodes DCS P1;P2;P3 q ... ST as a VT340 would, with the image's raster size.
SixelImage DecodeSixel(std::string_view s) {
    SixelImage image;
    size_t i = s.find("\033P");
    EXPECT_NE(i, std::string_view::npos);
    // The parameters between the introducer and q are skipped unread; the picture data begins
    // right after q.
    i = s.find('q', i) + 1;
    int x = 0;
    int band = 0;
    int color = 0;
    while (i < s.size() && s[i] != '\033') {
        const char c = s[i];
        if (c == '"') {
            ++i;
            const std::vector<int> raster = ReadNumbers(s, i);
            // The first two numbers are the pixel aspect ratio, and the size follows them. It has
            // to come before any sixels, because with width and height still 0 every pixel would
            // be clipped away.
            image.width = raster.at(2);
            image.height = raster.at(3);
            image.pixels.assign(static_cast<size_t>(image.width * image.height), -1);
        } else if (c == '#') {
            ++i;
            const std::vector<int> values = ReadNumbers(s, i);
            color = values[0];
            // A number alone only selects a register. Five numbers with 2 in second place also
            // define its colour, as red, green and blue in percent.
            if (values.size() == 5 && values[1] == 2)
                image.registers[color] = {Level(values[2]), Level(values[3]), Level(values[4])};
        } else if (c == '$') {
            // Back to the left edge of the same band, so that another colour can be laid over the
            // columns already written.
            x = 0;
            ++i;
        } else if (c == '-') {
            x = 0;
            band += 6;
            ++i;
        } else {
            // A repeat count applies to the one sixel after it: !5~ paints five columns, each six
            // pixels high, since ~ less ? is 63 and sets all six bits.
            int count = 1;
            if (c == '!') {
                ++i;
                count = ReadNumber(s, i);
            }
            const int bits = s[i++] - '?';
            for (int n = 0; n < count; ++n, ++x) {
                for (int bit = 0; bit < 6; ++bit) {
                    // The lowest bit is the top pixel of the band. An image 700 high has 116 full
                    // bands, and in the last one, starting at row 696, only four bits fall inside.
                    // Clear bits leave earlier colours alone, which is what makes overlaying work.
                    if ((bits >> bit & 1) && x < image.width && band + bit < image.height)
                        image.pixels[static_cast<size_t>((band + bit) * image.width + x)] = color;
                }
            }
        }
    }
    // The terminator must be the very end: a stream cut short or bytes after it both fail here.
    EXPECT_EQ(s.substr(i), "\033\\");
    return image;
}

Frame TestFrame() {
    Frame frame(3);
    DrawLine(frame, {10, 10}, {600, 300}, 10);
    DrawCircle(frame, {320, 175}, 40, 5);
    DrawText(frame, 160, 8, "N12", 5, 3);
    // The far corner pixel. At scale 2 it covers columns 1278 and 1279 of rows 698 and 699, in the
    // last, partial band, where a scaling or clipping slip would show.
    frame.Set(639, 349, 15);
    return frame;
}

TEST(TerminalPicture, ATerminalAnsweringWithAttribute4GetsTheFrameAsSixelsScaledToItsWindow) {
    RecordingLink link({1300, 800, 25});  // 768 high less a row
    const PictureChoice choice = ChoosePicture(Answered("\033[?62;4;22c"), link.Window());
    ASSERT_EQ(choice, (PictureChoice{PictureKind::Sixel, 2}));
    const Frame frame = TestFrame();
    SendPicture(link, frame, choice);
    ASSERT_EQ(link.written.substr(0, 7), "\033[H\033[2J");  // home on a cleared screen
    const SixelImage image = DecodeSixel(link.written.substr(7));
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 700);
    // Differences are counted, so a broken encoder gives one failure and not up to 896,000.
    // Register numbers must equal the frame's colour numbers, and each frame pixel must fill a 2
    // by 2 block.
    int differing = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            differing += image.At(x, y) != frame.At(x / 2, y / 2);
    }
    EXPECT_EQ(differing, 0);
    // The registers are in whole percent: within a percent of the palette.
    for (int c = 0; c < ColorCount; ++c) {
        // One percent is 2.55 levels, hence the tolerance of 3.
        EXPECT_NEAR(image.registers[c].red, EgaPalette[c].red, 3) << "register " << c;
        EXPECT_NEAR(image.registers[c].green, EgaPalette[c].green, 3) << "register " << c;
        EXPECT_NEAR(image.registers[c].blue, EgaPalette[c].blue, 3) << "register " << c;
    }

    ClearPicture(link, choice);
    EXPECT_EQ(link.written.substr(link.written.size() - 7), "\033[H\033[2J");
}

TEST(TerminalPicture, AKittyTerminalGetsThePngShownAtTheCursorAndDeletedAfterwards) {
    RecordingLink link({1300, 800, 25});
    const PictureChoice choice =
        ChoosePicture(Answered("\033_Gi=31;OK\033\\\033[?62;4c"), link.Window());
    // This terminal offers attribute 4 as well, so the case also shows kitty being preferred.
    ASSERT_EQ(choice, (PictureChoice{PictureKind::Kitty, 2}));
    SendPicture(link, TestFrame(), choice);
    EXPECT_EQ(link.written.substr(0, 10), "\033[H\033[2J\033_G");
    EXPECT_NE(link.written.find("a=T"), std::string::npos);
    EXPECT_NE(link.written.find("f=100"), std::string::npos);
    // Emptied so that the comparison below covers exactly what clearing writes.
    link.written.clear();
    ClearPicture(link, choice);
    // The picture is deleted by a command of its own before the text is cleared. With q=2 the
    // terminal sends no reply, which would otherwise arrive among the keys.
    EXPECT_EQ(link.written, "\033_Ga=d,q=2\033\\\033[H\033[2J");
}

}  // namespace
}  // namespace pna
