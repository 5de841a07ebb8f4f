/*
 * Draws a solved network as one page through cairo and returns its bytes, in SVG, PDF or PNG, with
 * the labels it placed. A Drawing, made once per picture, carries the network, the page, the cairo
 * context and both value scales to every step. The steps paint over one another, so their order
 * decides what stays visible: title, contours, pipes, nodes, labels, legend. Labels are first
 * given free places by LabelPlacer and only then drawn. SVG and PDF bytes arrive through a
 * callback while cairo works, PNG bytes are encoded at the end, and both are complete only after
 * Finish.
 */
#include "picture/report_picture.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "model/design_limits.hpp"
#include "model/run_time_error.hpp"
#include "picture/picture_layout.hpp"
#include "picture/surface_png.hpp"

namespace pna {
namespace {

// Sizes in units of a 1600-wide page.
constexpr double kNodeRadius = 6;
// Also the half side of the square kept free of labels round each node, breached or not, so that a
// label never depends on the limits.
constexpr double kBreachRing = 12;
constexpr double kLabelSize = 13;
constexpr double kLabelGap = 4;
constexpr double kThinnestPipe = 1.5;
constexpr double kWidestPipe = 8;
// Gives 1.5 + 6.5 * 0.4 = 4.1 units when no diameter differs from another.
constexpr double kFlatPipeShare = 0.4;    // of the widths' range, when all diameters are alike
constexpr double kFlatColourShare = 0.5;  // of the colour scale, when all values are alike
constexpr double kContourWidth = 1.2;
constexpr double kLegendBar = 420;

constexpr std::array<double, 3> kInk{0.13, 0.15, 0.18};
// The pipes when nodes carry the colour, and the text of the pipes' labels in every case.
constexpr std::array<double, 3> kPlainPipe{0.45, 0.50, 0.55};
constexpr std::array<double, 3> kContourInk{0.55, 0.62, 0.80};
constexpr std::array<double, 3> kWarning{0.85, 0.10, 0.10};

// Cairo's write callback for SVG and PDF. The closure is the string given to NewSurface, which
// must stay in place until the surface is finished.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// The bytes string is kept by address in the SVG and PDF surfaces; the PNG surface ignores it and
// holds pixels until Finish encodes them.
Surface NewSurface(PictureFormat format, double width, double height, std::string& bytes) {
    switch (format) {
        case PictureFormat::Svg:
            return Surface(cairo_svg_surface_create_for_stream(AppendBytes, &bytes, width, height));
        case PictureFormat::Pdf:
            return Surface(cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height));
        case PictureFormat::Png:
            // Whole pixels, rounded up so that no edge of the page is cut: a height of 900.2 gives
            // 901 rows.
            return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                      static_cast<int>(std::ceil(width)),
                                                      static_cast<int>(std::ceil(height))));
    }
    return nullptr;
}

void SetColour(cairo_t* cr, const std::array<double, 3>& c) {
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// On the page, so (x, y) is the top left corner and Y grows downwards.
struct Box {
    double x, y, width, height;
    // Strict comparisons: boxes that only share an edge do not overlap.
    bool Overlaps(const Box& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

// A line from p to q that runs through the box (its edges included): the line
// clipped to the box's slab in X, then in Y, keeps a piece.
bool Crosses(const Box& box, PagePoint p, PagePoint q) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    // One entry per side of the box, as (movement towards the side, room left before it). A
    // negative movement means the line comes in through that side, a negative room that p lies
    // beyond it.
    const std::pair<double, double> sides[] = {{-dx, p.x - box.x},
                                               {dx, box.x + box.width - p.x},
                                               {-dy, p.y - box.y},
                                               {dy, box.y + box.height - p.y}};
    // The part of the line still inside, as shares of the way from p to q. For a box from (0, 0)
    // to (10, 10) and a line from (-5, 5) to (15, 5), the left side gives enter = 5/20 = 0.25, the
    // right side leave = 15/20 = 0.75, so a piece is kept.
    double enter = 0, leave = 1;
    for (const auto& [toward, room] : sides) {
        // Parallel to this side: there is no crossing to divide for, and the line is either wholly
        // beyond it or not limited by it. A line of no length takes this path four times and is
        // tested as a point.
        if (toward == 0) {
            if (room < 0) return false;
            continue;
        }
        const double t = room / toward;
        if (toward < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        // Strictly greater, so that a line touching just a corner still counts.
        if (enter > leave) return false;
    }
    return true;
}

// A pipe as the labels see it: its line and half its drawn width.
struct Line {
    PagePoint a, b;
    double halfWidth;
};

// Places each label at the first of its candidate spots that overlaps no label
// placed before, no node, no pipe and nothing outside the page; where every spot
// meets a pipe, at the first that meets only pipes, so that no label is lost to
// a crowded plan.
class LabelPlacer {
  public:
    // The font and its size must be set on cr before Place is called, since texts are measured
    // with them. The page is held by reference and must outlive the placer.
    LabelPlacer(cairo_t* cr, const PageLayout& page) : cr_(cr), page_(page) {}
    // Boxes are a hard obstacle: no label ever overlaps one.
    void Block(const Box& box) { taken_.push_back(box); }
    // Lines are a soft obstacle, given up in Place's second round. Block everything before the
    // first Place, as placed labels are not moved again.
    void Block(const Line& line) { lines_.push_back(line); }
    // Around the anchor: right, left, above, below, then the corners.
    void Place(const std::string& text, PagePoint at, double clearance, ReportPicture& picture) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, text.c_str(), &extents);
        // The advance and the font size, not the ink, so that all labels have one height whatever
        // their letters.
        const double w = extents.x_advance, h = kLabelSize * page_.unit;
        const double c = clearance + kLabelGap * page_.unit;
        // Each spot is the top left corner of the label's box. With an anchor at (100, 100), c =
        // 16, w = 40 and h = 13, the first is (116, 93.5), the second (44, 93.5).
        const PagePoint spots[] = {
            {at.x + c, at.y - h / 2}, {at.x - c - w, at.y - h / 2}, {at.x - w / 2, at.y - c - h},
            {at.x - w / 2, at.y + c}, {at.x + c, at.y - c - h},     {at.x - c - w, at.y - c - h},
            {at.x + c, at.y + c},     {at.x - c - w, at.y + c},
        };
        // All eight spots are tried clear of pipes before any is tried over one: a clear corner
        // wins over a crossed spot on the right.
        for (const bool overPipes : {false, true}) {
            for (const PagePoint& spot : spots) {
                const Box box{spot.x, spot.y, w, h};
                if (!Free(box) || (!overPipes && OnAPipe(box))) continue;
                // Taken at once, so that the next label keeps clear of this one.
                taken_.push_back(box);
                picture.labels.push_back({text, box.x, box.y, box.width, box.height});
                return;
            }
        }
        // Even over pipes no spot was free: the label is not drawn, only counted for the caller.
        ++picture.labelsLeftOut;
    }

  private:
    bool Free(const Box& box) const {
        // The legend's top is the lower bound, not the page's height, so that no label runs into
        // the legend.
        if (box.x < 0 || box.y < 0 || box.x + box.width > page_.width ||
            box.y + box.height > page_.legendTop)
            return false;
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const Box& t) { return t.Overlaps(box); });
    }
    bool OnAPipe(const Box& box) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
            // The box is grown by half the pipe's width instead of the line being thickened: for a
            // pipe 8 wide, a 40 by 13 label is tested as 48 by 21 against the centre line.
            const double r = l.halfWidth;
            return Crosses({box.x - r, box.y - r, box.width + 2 * r, box.height + 2 * r}, l.a, l.b);
        });
    }
    cairo_t* cr_;
    const PageLayout& page_;
    std::vector<Box> taken_;
    std::vector<Line> lines_;
};

// Maps a value to its share of the range: 15 on a scale from 10 to 30 gives 0.25. The flat share
// also keeps a range of no length from dividing by zero.
struct Scale {
    double low = 0, high = 0;
    double flat = kFlatColourShare;  // the share of every value when all are alike
    double Share(double v) const { return high > low ? (v - low) / (high - low) : flat; }
};

// The range of value(1) to value(count).
template <typename Value>
Scale ScaleOver(int count, Value value, double flat) {
    // Starts inside out, so that the first ordinary value sets both ends.
    Scale s{1e300, -1e300, flat};
    // Items are numbered from 1, as everywhere in the network's tables here.
    for (int i = 1; i <= count; ++i) {
        const double v = value(i);
        s.low = std::min(s.low, v);
        s.high = std::max(s.high, v);
    }
    // Still inside out means there were no items: the scale becomes 0 to 0, which the legend can
    // print.
    if (s.low > s.high) s = {0, 0, flat};
    return s;
}

// Pipes or nodes are ranged according to the colour, so its shares fit only values from
// ColouredValue for the same colour.
Scale ScaleOf(const Network& net, PictureColour colour) {
    return ScaleOver(
        ColouredCount(net, colour), [&](int i) { return ColouredValue(net, colour, i); },
        kFlatColourShare);
}

// The diameters, for the pipes' widths: found once, not again for every pipe.
Scale DiameterScale(const Network& net) {
    return ScaleOver(
        net.pipeCount, [&](int p) { return double{net.pipes[p].diameter}; }, kFlatPipeShare);
}

// Holds references, so it must not outlive the arguments and the page of DrawReportPicture.
struct Drawing {
    const Network& net;
    const PictureOptions& options;
    const PageLayout& page;
    cairo_t* cr;
    Scale scale;
    Scale diameters;
    double U() const { return page.unit; }
    PagePoint NodeAt(int n) const { return page.plan(net.nodes[n].x, net.nodes[n].y); }
};

void DrawTitle(const Drawing& d) {
    cairo_t* cr = d.cr;
    SetColour(cr, kInk);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 30 * d.U());
    // Cairo places text by its baseline, here 55 units down; the second line's is at 88.
    cairo_move_to(cr, 70 * d.U(), 55 * d.U());
    const std::string project = d.net.projectName.empty() ? "(no project name)" : d.net.projectName;
    cairo_show_text(cr, ("Project " + project).c_str());
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 18 * d.U());
    cairo_move_to(cr, 70 * d.U(), 88 * d.U());
    const UnitState& u = d.net.units;
    const std::string units = u.UnitSystem.empty()
                                  ? "no unit system"
                                  : u.UnitSystem + " units (" + u.lengthUnitLabel + ", " +
                                        u.flowUnitLabel + ", " + u.diameterUnitLabel + ")";
    std::string line = "Design " +
                       (d.options.designName.empty() ? "(unsaved)" : d.options.designName) + "   " +
                       units;
    if (!d.net.engineerName.empty()) line += "   engineer " + d.net.engineerName;
    cairo_show_text(cr, line.c_str());
}

// A polyline drawn smooth: quadratic pieces through the midpoints, bent at the points.
void SmoothPath(cairo_t* cr, const std::vector<PagePoint>& p) {
    // Needs at least one point. With two, the loop is skipped and a straight line is drawn.
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const PagePoint mid{(p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2};
        double x0, y0;
        cairo_get_current_point(cr, &x0, &y0);
        // Cairo has only cubic curves: a quadratic with one bend becomes a cubic whose two
        // controls lie two thirds of the way from each end to the bend. For (0, 0), (10, 10), (20,
        // 0) the curve ends at the midpoint (15, 5) with controls near (6.67, 6.67) and (11.67,
        // 8.33).
        cairo_curve_to(cr, x0 + 2.0 / 3 * (p[i].x - x0), y0 + 2.0 / 3 * (p[i].y - y0),
                       mid.x + 2.0 / 3 * (p[i].x - mid.x), mid.y + 2.0 / 3 * (p[i].y - mid.y),
                       mid.x, mid.y);
    }
    // The pieces stop at the last midpoint; this reaches the contour's true end.
    cairo_line_to(cr, p.back().x, p.back().y);
}

void DrawContours(const Drawing& d, const std::vector<Contour>& contours) {
    cairo_t* cr = d.cr;
    SetColour(cr, kContourInk);
    cairo_set_line_width(cr, kContourWidth * d.U());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Contour& contour : contours) {
        SmoothPath(cr, contour.points);
        cairo_stroke(cr);
    }
}

double PipeWidth(const Drawing& d, int p) {
    const double share = d.diameters.Share(d.net.pipes[p].diameter);
    return (kThinnestPipe + (kWidestPipe - kThinnestPipe) * share) * d.U();
}

// Points from a to b, so the caller gives the ends in the order of the flow.
void DrawArrow(const Drawing& d, PagePoint a, PagePoint b, double width) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Both ends at one place give no direction, and the division below would fail.
    if (length == 0) return;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    // Grows with the pipe so that the head stands out at its sides: at unit 1 a pipe 8 wide gets
    // 12.8, one 4 wide the least size, 7.
    const double size = std::max(7 * d.U(), 1.6 * width);
    // Half the head lies past the pipe's middle and half before it, which centres it there.
    const PagePoint tip{(a.x + b.x) / 2 + ux * size / 2, (a.y + b.y) / 2 + uy * size / 2};
    cairo_move_to(d.cr, tip.x, tip.y);
    cairo_line_to(d.cr, tip.x - ux * size - uy * size * 0.6, tip.y - uy * size + ux * size * 0.6);
    cairo_line_to(d.cr, tip.x - ux * size + uy * size * 0.6, tip.y - uy * size - ux * size * 0.6);
    cairo_close_path(d.cr);
    SetColour(d.cr, kInk);
    cairo_fill(d.cr);
}

void DrawPipes(const Drawing& d) {
    cairo_t* cr = d.cr;
    for (int p = 1; p <= d.net.pipeCount; ++p) {
        const Pipe& pipe = d.net.pipes[p];
        const PagePoint a = d.NodeAt(pipe.fromNode), b = d.NodeAt(pipe.toNode);
        const double width = PipeWidth(d, p);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (PipeBreach(d.net, p) != LimitBreach::None) {
            SetColour(cr, kWarning);
            // Drawn first and 6 units wider, so that the pipe itself covers the middle and 3 units
            // of warning colour show on each side.
            cairo_set_line_width(cr, width + 6 * d.U());
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            cairo_stroke(cr);
        }
        // The scale ranges over nodes when nodes are coloured, so a pipe may ask for its share
        // only in the other case.
        SetColour(cr, ColoursNodes(d.options.colour)
                          ? kPlainPipe
                          : ScaleColour(d.scale.Share(ColouredValue(d.net, d.options.colour, p))));
        cairo_set_line_width(cr, width);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_stroke(cr);
        // The sign gives the direction against the pipe's own from and to nodes; a flow of zero
        // gets no arrow.
        if (pipe.calculatedFlow > 0) DrawArrow(d, a, b, width);
        if (pipe.calculatedFlow < 0) DrawArrow(d, b, a, width);
    }
}

void DrawNodes(const Drawing& d) {
    cairo_t* cr = d.cr;
    for (int n = 1; n <= d.net.nodeCount; ++n) {
        const PagePoint at = d.NodeAt(n);
        if (NodeBreach(d.net, n) != LimitBreach::None) {
            SetColour(cr, kWarning);
            cairo_set_line_width(cr, 2.5 * d.U());
            // Starts the circle afresh: cairo_arc would otherwise join it by a line to any current
            // point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, at.x, at.y, kBreachRing * d.U(), 0, 2 * std::numbers::pi);
            cairo_stroke(cr);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, kNodeRadius * d.U(), 0, 2 * std::numbers::pi);
        if (ColoursNodes(d.options.colour))
            SetColour(cr, ScaleColour(d.scale.Share(ColouredValue(d.net, d.options.colour, n))));
        else
            cairo_set_source_rgb(cr, 1, 1, 1);
        // Keeps the circle's path, which the outline below strokes.
        cairo_fill_preserve(cr);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.2 * d.U());
        cairo_stroke(cr);
    }
}

// The item's id, else its letter and number; with the values asked for, the
// value and its unit after it.
std::string ItemLabel(const Drawing& d, const std::string& id, char letter, int item, double value,
                      const std::string& unit) {
    std::string text = id;
    // Without an id, node 7 is "N7"; with a value of 12.5 in m it becomes "N7 12.5 m".
    if (text.empty()) text.append(1, letter).append(std::to_string(item));
    if (d.options.values) text.append(" ").append(Number(value)).append(" ").append(unit);
    return text;
}

std::string NodeLabel(const Drawing& d, int n) {
    // The value is the pressure head whatever the picture is coloured by; pipes likewise show
    // their flow.
    return ItemLabel(d, d.net.ids.nodes[n], 'N', n, d.net.nodes[n].pressureHead,
                     d.net.units.lengthUnitLabel);
}

std::string PipeLabel(const Drawing& d, int p) {
    return ItemLabel(d, d.net.ids.pipes[p], 'P', p, d.net.pipes[p].calculatedFlow,
                     d.net.units.flowUnitLabel);
}

// On a pale box, so that a label stays readable over the lines under it.
void ShowLabel(cairo_t* cr, const PlacedLabel& label, double unit) {
    double r, g, b, a;
    // The pale box needs the source for itself, so the text colour is read first and put back
    // after. This works only for a solid colour, which the caller must have set.
    cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_rectangle(cr, label.x - unit, label.y, label.width + 2 * unit, label.height);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, r, g, b);
    // The baseline is 2 units above the box's bottom, leaving room for letters that reach below
    // it.
    cairo_move_to(cr, label.x, label.y + label.height - 2 * unit);
    cairo_show_text(cr, label.text.c_str());
}

// The middle of a contour's middle piece, where the smooth line passes: inside a
// loop, away from the pipes that the contour's points lie on.
PagePoint MidContour(const Contour& contour) {
    const std::vector<PagePoint>& p = contour.points;
    // A single point has no piece to halve; a contour without points must not come here.
    if (p.size() < 2) return p.front();
    // With 4 points k is 1, the piece between the second and third; with 3 it is also 1, the later
    // of the two pieces.
    const std::size_t k = (p.size() - 1) / 2;
    return {(p[k].x + p[k + 1].x) / 2, (p[k].y + p[k + 1].y) / 2};
}

// Nodes first, then pipes, then the contours' levels: the labels a reader needs most
// take their places before the others.
void DrawLabels(const Drawing& d, const std::vector<Contour>& contours, ReportPicture& picture) {
    cairo_t* cr = d.cr;
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Set before the placer measures and unchanged until the labels are shown, so that each text
    // fits the box found for it.
    cairo_set_font_size(cr, kLabelSize * d.U());
    LabelPlacer placer(cr, d.page);
    const double r = kBreachRing * d.U();
    for (int n = 1; n <= d.net.nodeCount; ++n) {
        const PagePoint at = d.NodeAt(n);
        // All nodes and pipes are blocked before the first label is placed, or an early label
        // could cover a later node.
        placer.Block(Box{at.x - r, at.y - r, 2 * r, 2 * r});
    }
    for (int p = 1; p <= d.net.pipeCount; ++p) {
        const Pipe& pipe = d.net.pipes[p];
        placer.Block(Line{d.NodeAt(pipe.fromNode), d.NodeAt(pipe.toNode), PipeWidth(d, p) / 2});
    }
    for (int n = 1; n <= d.net.nodeCount; ++n)
        placer.Place(NodeLabel(d, n), d.NodeAt(n), r, picture);
    // Counted from the labels placed, not from the nodes, since some may be left out: with 9 of 10
    // placed, index 9 is the first pipe label. The colours below rely on these bounds.
    const std::size_t nodeLabels = picture.labels.size();
    for (int p = 1; p <= d.net.pipeCount; ++p) {
        const PagePoint a = d.NodeAt(d.net.pipes[p].fromNode), b = d.NodeAt(d.net.pipes[p].toNode);
        placer.Place(PipeLabel(d, p), {(a.x + b.x) / 2, (a.y + b.y) / 2}, PipeWidth(d, p), picture);
    }
    const std::size_t pipeLabels = picture.labels.size();
    for (const Contour& contour : contours)
        placer.Place(Number(contour.level), MidContour(contour), 0, picture);
    for (std::size_t i = 0; i < picture.labels.size(); ++i) {
        SetColour(cr, i < nodeLabels ? kInk : i < pipeLabels ? kPlainPipe : kContourInk);
        ShowLabel(cr, picture.labels[i], d.U());
    }
}

std::string ScaleTitle(const Network& net, PictureColour colour) {
    const UnitState& u = net.units;
    switch (colour) {
        case PictureColour::Pressure:
            return "Pressure head at the nodes (" + u.lengthUnitLabel + ")";
        case PictureColour::Head:
            return "Total head at the nodes (" + u.lengthUnitLabel + ")";
        case PictureColour::Velocity:
            return std::string("Velocity in the pipes (") + VelocityUnitLabel(u) + ")";
        case PictureColour::Flow:
            return "Flow in the pipes (" + u.flowUnitLabel + ")";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

void DrawLegend(const Drawing& d) {
    cairo_t* cr = d.cr;
    const double x = 70 * d.U(), y = d.page.legendTop + 40 * d.U();
    const double w = kLegendBar * d.U(), h = 18 * d.U();
    // Runs along X alone, from the bar's left edge to its right.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x, 0, x + w, 0);
    // Nine stops, at every eighth, since cairo blends linearly between stops while ScaleColour is
    // asked for the exact colour at each.
    for (int i = 0; i <= 8; ++i) {
        const std::array<double, 3> c = ScaleColour(i / 8.0);
        cairo_pattern_add_color_stop_rgb(gradient, i / 8.0, c[0], c[1], c[2]);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(gradient);
    SetColour(cr, kInk);
    // Only the size is set: the plain typeface is the one selected earlier on the same context.
    cairo_set_font_size(cr, 15 * d.U());
    cairo_move_to(cr, x, y - 10 * d.U());
    cairo_show_text(cr, ScaleTitle(d.net, d.options.colour).c_str());
    cairo_move_to(cr, x, y + h + 20 * d.U());
    cairo_show_text(cr, Number(d.scale.low).c_str());
    cairo_text_extents_t extents;
    const std::string high = Number(d.scale.high);
    cairo_text_extents(cr, high.c_str(), &extents);
    // Moved left by its own width, so that the highest value ends flush with the bar.
    cairo_move_to(cr, x + w - extents.x_advance, y + h + 20 * d.U());
    cairo_show_text(cr, high.c_str());
    const double key = x + w + 80 * d.U();
    SetColour(cr, kContourInk);
    cairo_set_line_width(cr, 2 * d.U());
    cairo_move_to(cr, key, y + h / 2);
    cairo_line_to(cr, key + 40 * d.U(), y + h / 2);
    cairo_stroke(cr);
    SetColour(cr, kInk);
    cairo_move_to(cr, key + 50 * d.U(), y + h / 2 + 5 * d.U());
    cairo_show_text(cr, ("hydraulic grade (" + d.net.units.lengthUnitLabel + ")").c_str());
    // Without design limits the ring has no meaning, so its key and the count are left out.
    if (!d.net.limits.Any()) return;
    const double ring = key + 360 * d.U();
    SetColour(cr, kWarning);
    cairo_new_sub_path(cr);
    cairo_arc(cr, ring, y + h / 2, kBreachRing * d.U(), 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    SetColour(cr, kInk);
    cairo_move_to(cr, ring + 22 * d.U(), y + h / 2 + 5 * d.U());
    const std::string count = std::to_string(LimitViolationCount(d.net));
    cairo_show_text(cr, ("outside the design limits: " + count).c_str());
}

// To be called once, after all drawing, as a finished surface takes no more.
void Finish(PictureFormat format, cairo_surface_t* surface, std::string& bytes) {
    // Pending drawing must reach the pixels before the PNG encoder reads them.
    cairo_surface_flush(surface);
    const bool encoded = format != PictureFormat::Png || AppendSurfacePng(surface, bytes);
    // Makes cairo write the rest of an SVG or PDF through AppendBytes. It comes after the PNG
    // encoding, which needs the pixels, and before the status check, which then covers those last
    // writes too.
    cairo_surface_finish(surface);
    if (!encoded || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        throw RunTimeError(DeviceIoError);
}

}  // namespace

// Throws IllegalFunctionCall when the plan allows no page and DeviceIoError when the output fails.
// Any other outcome returns the bytes with the labels' places and the number left out.
ReportPicture DrawReportPicture(const Network& net, const PictureOptions& options) {
    PageLayout page;
    if (!LayoutPage(net, options.width, page)) throw RunTimeError(IllegalFunctionCall);
    ReportPicture picture;
    picture.width = page.width;
    picture.height = page.height;
    // The surface writes into picture.bytes itself, so picture is declared first and outlives it.
    const Surface surface = NewSurface(options.format, page.width, page.height, picture.bytes);
    const Context context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    // A new surface is black or transparent according to its format; painting it white makes all
    // three look alike.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const Drawing drawing{net, options, page, cr, ScaleOf(net, options.colour), DiameterScale(net)};
    // Found once, for both the lines and their labels, so that each level stands by its own line.
    const std::vector<Contour> contours = GradeContourLines(net, page.plan);
    DrawTitle(drawing);
    DrawContours(drawing, contours);
    DrawPipes(drawing);
    DrawNodes(drawing);
    DrawLabels(drawing, contours, picture);
    DrawLegend(drawing);
    // Must precede the return: until then the bytes are incomplete.
    Finish(options.format, surface.get(), picture.bytes);
    return picture;
}

}  // namespace pna
