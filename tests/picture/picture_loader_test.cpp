/*
 * Checks that drawing through DrawPictureByModule gives the same result as calling
 * DrawReportPicture directly. Each case draws one design both ways with the same options and
 * compares the bytes, once the surface ids that differ between drawings are evened out. A drawing
 * that fails must surface in the caller as the same error code.
 */
#include "picture/picture_loader.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/code_of.hpp"
#include "support/design_reader.hpp"

namespace pna {
namespace {

using testing::ReadDesign;
using testing::TestDataPath;

// cairo numbers the SVG surfaces of a process in turn.
std::string WithoutSurfaceNumbers(const std::string& bytes) {
    // Only the digits go, so id="surface12" becomes id="surface" while other differences still
    // show. PNG bytes pass through the same call.
    return std::regex_replace(bytes, std::regex("id=\"surface[0-9]+\""), "id=\"surface\"");
}

// Through the module (built beside this test) the picture is the library's own,
// byte for byte, whatever the request asks.
TEST(PictureLoader, TheModuleDrawsThePictureTheLibraryDraws) {
    const Network net = ReadDesign(TestDataPath("jeppson_3loop.pna"));
    struct Case {
        PictureFormat format;
        PictureColour colour;
        bool values;
        double width;
    };
    const Case cases[] = {
        {PictureFormat::Svg, PictureColour::Pressure, false, 1600},
        {PictureFormat::Png, PictureColour::Head, true, 400},
        {PictureFormat::Png, PictureColour::Velocity, false, 640},
        {PictureFormat::Svg, PictureColour::Flow, true, 800},
    };
    for (const Case& c : cases) {
        PictureOptions options;
        options.format = c.format;
        options.colour = c.colour;
        options.values = c.values;
        options.width = c.width;
        options.designName = "three loops.pna";
        const std::string bytes = DrawPictureByModule(net, options);
        EXPECT_FALSE(bytes.empty());
        // A mismatch reports only the width, not two whole pictures; the four widths differ, so it
        // identifies the case.
        EXPECT_TRUE(WithoutSurfaceNumbers(bytes) ==
                    WithoutSurfaceNumbers(DrawReportPicture(net, options).bytes))
            << c.width;
    }
}

TEST(PictureLoader, TheDrawingsFailureComesBackAsItsCode) {
    Network net = ReadDesign(TestDataPath("jeppson_2loop.pna"));
    // Nodes count from 1. With each y at 5 the plan has no height, which the drawing refuses.
    for (int n = 1; n <= net.nodeCount; ++n)
        net.nodes[n].y = 5;
    EXPECT_EQ(CodeOf([&] { DrawPictureByModule(net, {}); }), IllegalFunctionCall);
}

}  // namespace
}  // namespace pna
