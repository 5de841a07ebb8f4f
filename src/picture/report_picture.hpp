#pragma once
// The report-quality picture of a solved network, drawn with cairo as SVG, PDF or
// PNG at any size: pipes as wide as their diameters in the colour of their flow or
// velocity with an arrow for the flow's direction, nodes in the colour of their
// pressure head or total head, a legend for the colour scale with its units, the
// hydraulic grade as smooth contour lines with their levels, labels that overlap
// neither one another nor a node, the results outside the design limits ringed in
// red, and a title with the project, the design and the units. No screen.

#include <string>
#include <vector>

#include "model/network.hpp"

namespace pna {

enum class PictureFormat { Svg, Pdf, Png };
enum class PictureColour { Pressure, Head, Velocity, Flow };

struct PictureOptions {
    PictureFormat format = PictureFormat::Svg;
    PictureColour colour = PictureColour::Pressure;
    double width = 1600;     // pixels for PNG, points for SVG and PDF
    bool values = false;     // the labels carry the head or the flow
    std::string designName;  // for the title
};

// ".svg", ".pdf" or ".png" at the end of the name (either case); false otherwise.
bool PictureFormatOf(const std::string& fileName, PictureFormat& format);
// "pressure", "head", "velocity" or "flow"; false otherwise.
bool PictureColourOf(const std::string& name, PictureColour& colour);

// A label as placed: its text and its box on the page (x, y the top left corner).
struct PlacedLabel {
    std::string text;
    double x = 0, y = 0, width = 0, height = 0;
};

struct ReportPicture {
    std::string bytes;                // the file's bytes
    double width = 0, height = 0;     // the page
    std::vector<PlacedLabel> labels;  // every label drawn, none overlapping another
    int labelsLeftOut = 0;            // labels that found no free place
};

// The picture of the network as its results stand; a network whose pipes span no
// width or no height fails with code 5 (illegal function call).
ReportPicture DrawReportPicture(const Network& net, const PictureOptions& options);

}  // namespace pna
