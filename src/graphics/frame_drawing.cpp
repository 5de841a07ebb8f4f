#include "graphics/frame_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/font_8x8.hpp"

namespace pna {

namespace {

constexpr double kRight = Frame::Width - 1;
constexpr double kBottom = Frame::Height - 1;

bool Finite(PixelPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Cohen-Sutherland outcodes against the frame's pixel rectangle.
enum Outside : unsigned { kLeft = 1, kRightSide = 2, kAbove = 4, kBelow = 8 };

unsigned OutCode(PixelPoint p) {
    unsigned code = 0;
    if (p.x < 0) code |= kLeft;
    if (p.x > kRight) code |= kRightSide;
    if (p.y < 0) code |= kAbove;
    if (p.y > kBottom) code |= kBelow;
    return code;
}

// The point where the line from `p` towards `q` meets the edge `p` lies beyond.
PixelPoint OntoEdge(PixelPoint p, PixelPoint q, unsigned code) {
    if (code & kLeft) return {0, p.y + (q.y - p.y) * (0 - p.x) / (q.x - p.x)};
    if (code & kRightSide) return {kRight, p.y + (q.y - p.y) * (kRight - p.x) / (q.x - p.x)};
    if (code & kAbove) return {p.x + (q.x - p.x) * (0 - p.y) / (q.y - p.y), 0};
    return {p.x + (q.x - p.x) * (kBottom - p.y) / (q.y - p.y), kBottom};
}

// Shortens the line to the frame; false when none of it is inside. Each step
// puts one end exactly on an edge; rounding can leave it a hair outside another,
// so the steps are bounded and what remains is clamped onto the frame.
bool ClipToFrame(PixelPoint& a, PixelPoint& b) {
    constexpr int kMostSteps = 8;
    for (int step = 0; step < kMostSteps; ++step) {
        const unsigned codeA = OutCode(a);
        const unsigned codeB = OutCode(b);
        if ((codeA | codeB) == 0) return true;
        if (codeA & codeB) return false;
        if (codeA)
            a = OntoEdge(a, b, codeA);
        else
            b = OntoEdge(b, a, codeB);
    }
    for (PixelPoint* p : {&a, &b}) {
        p->x = std::clamp(p->x, 0.0, kRight);
        p->y = std::clamp(p->y, 0.0, kBottom);
    }
    return true;
}

void Bresenham(Frame& frame, int x0, int y0, int x1, int y1, int color) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        frame.Set(x0, y0, color);
        if (x0 == x1 && y0 == y1) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// Whether no pixel of the circle can be inside the frame: it lies wholly beside
// the frame, or the frame lies wholly inside it.
bool CircleMissesFrame(double cx, double cy, double r) {
    if (cx + r < 0 || cx - r > kRight || cy + r < 0 || cy - r > kBottom) return true;
    const double farX = std::max(std::abs(cx), std::abs(cx - kRight));
    const double farY = std::max(std::abs(cy), std::abs(cy - kBottom));
    return std::hypot(farX, farY) < r - 1;
}

// The columns (or rows) from centre - reach to centre + reach that lie in 0..last.
struct Span {
    int first;
    int last;
};
Span Visible(double centre, double reach, double last) {
    return {static_cast<int>(std::clamp(centre - reach, 0.0, last + 1)),
            static_cast<int>(std::clamp(centre + reach, -1.0, last))};
}

// Sets a pixel at a whole-numbered position that may lie far off the frame.
void Plot(Frame& frame, double x, double y, int color) {
    if (x >= 0 && x <= kRight && y >= 0 && y <= kBottom)
        frame.Set(static_cast<int>(x), static_cast<int>(y), color);
}

}  // namespace

void DrawLine(Frame& frame, PixelPoint from, PixelPoint to, int color) {
    if (!Finite(from) || !Finite(to) || !ClipToFrame(from, to)) return;
    Bresenham(frame, static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
              static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)), color);
}

void DrawCircle(Frame& frame, PixelPoint centre, double radius, int color) {
    if (!Finite(centre) || !std::isfinite(radius)) return;
    const double cx = std::round(centre.x);
    const double cy = std::round(centre.y);
    const double r = std::round(std::abs(radius));
    if (CircleMissesFrame(cx, cy, r)) return;
    // The top and bottom arcs step along x, the left and right ones along y; each
    // goes a little past the diagonal so that the four meet without a gap.
    const double reach = std::min(r, std::ceil(r * std::sqrt(0.5)));
    const Span columns = Visible(cx, reach, kRight);
    for (int x = columns.first; x <= columns.last; ++x) {
        const double dy = std::round(std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx))));
        Plot(frame, x, cy - dy, color);
        Plot(frame, x, cy + dy, color);
    }
    const Span rows = Visible(cy, reach, kBottom);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double dx = std::round(std::sqrt(std::max(0.0, r * r - (y - cy) * (y - cy))));
        Plot(frame, cx - dx, y, color);
        Plot(frame, cx + dx, y, color);
    }
}

void DrawText(Frame& frame, int x, int y, std::string_view text, int fore, int back) {
    for (unsigned char ch : text) {
        const GlyphRows& glyph = Glyph8x8(ch);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                frame.Set(x + column, y + row, (glyph[row] >> (7 - column)) & 1 ? fore : back);
        x += 8;
    }
}

}  // namespace pna
