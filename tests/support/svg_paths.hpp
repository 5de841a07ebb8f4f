#pragma once
// The paths of an SVG that cairo wrote, read back: where each starts and, for a
// plain line, where it ends. A node's disc starts at its angle 0 (its centre
// plus the radius in X); a pipe is a line from one end node to the other.

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace pna {

struct SvgPath {
    double x0, y0;
    bool line;
    double x1, y1;
};

inline std::vector<SvgPath> SvgPaths(const std::string& svg) {
    std::vector<SvgPath> paths;
    const std::regex path(R"re(d="M ([-0-9.]+) ([-0-9.]+) (L ([-0-9.]+) ([-0-9.]+) "|[A-Z]))re");
    for (std::sregex_iterator i(svg.begin(), svg.end(), path), end; i != end; ++i) {
        const std::smatch& m = *i;
        const bool line = m[4].matched;
        paths.push_back({std::stod(m[1]), std::stod(m[2]), line, line ? std::stod(m[4]) : 0,
                         line ? std::stod(m[5]) : 0});
    }
    return paths;
}

// Within the SVG's two decimals.
inline bool NearOnPage(double a, double b) {
    return std::fabs(a - b) < 0.01;
}

inline bool HasDisc(const std::vector<SvgPath>& paths, double x, double y, double radius) {
    for (const SvgPath& p : paths)
        if (!p.line && NearOnPage(p.x0, x + radius) && NearOnPage(p.y0, y)) return true;
    return false;
}

inline bool HasLine(const std::vector<SvgPath>& paths, double ax, double ay, double bx, double by) {
    for (const SvgPath& p : paths)
        if (p.line && NearOnPage(p.x0, ax) && NearOnPage(p.y0, ay) && NearOnPage(p.x1, bx) &&
            NearOnPage(p.y1, by))
            return true;
    return false;
}

}  // namespace pna
