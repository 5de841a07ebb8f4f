/*
 * Puts the status line together from the design's file, units, last solve and limits, reading them
 * afresh on each call. The state of the solve and the limit count come from two helpers, and the
 * final step fits everything before the menu hint.
 */
#include "ui/status_line.hpp"

#include <algorithm>
#include <filesystem>

#include "model/design_limits.hpp"
#include "toolkit/cell_screen.hpp"

namespace pna {
namespace {

constexpr std::string_view kMenuHint = " F10 menu";

std::string SolveText(const App& app) {
    const std::optional<SolveSummary>& solve = app.run.lastSolve;
    // A finished solve counts only while the inputs still have the fingerprint taken for it.
    if (!solve || app.run.lastSolveInputs != InputFingerprint(app.net))
        return "not solved since the last change";
    return std::to_string(solve->passes) + " passes, " +
           (solve->ToleranceRaised() ? "tolerance raised" : "converged");
}

std::string LimitsText(const App& app) {
    if (!app.net.limits.Any()) return "no limits";
    return std::to_string(LimitViolationCount(app.net)) + " outside limits";
}

}  // namespace

std::string StatusLineText(const App& app) {
    const std::string& units = app.net.units.UnitSystem;
    const std::string rest = "  " + (units.empty() ? std::string("no units") : units) + "  " +
                             SolveText(app) + "  " + LimitsText(app);
    const std::string& file = app.run.LastDesignFile;
    std::string text =
        file.empty() ? "no design file" : std::filesystem::path(file).filename().string();
    const std::size_t room = CellScreen::Cols - kMenuHint.size();
    // The file name gives way first: the rest is what changes as one works.
    text.resize(std::min(text.size(), room - std::min(room, rest.size())));
    text.append(rest).resize(room, ' ');
    return text.append(kMenuHint);
}

}  // namespace pna
