/*
 * Builds a sizing problem from the network, the catalogue and the minimum pressure, searches it
 * for a cheap design and, with the exact option, hands that design to the proof as its start. The
 * network is changed only once a design has been found, and the results are printed after that.
 */
#include "batch/batch_sizing.hpp"

#include <cstdio>
#include <string>

#include "batch/batch_failure.hpp"
#include "sizing/branch_and_bound.hpp"
#include "sizing/search.hpp"

namespace pna {
namespace {

Catalogue CatalogueOf(const std::string& path) {
    try {
        return LoadCatalogue(path);
    } catch (const CatalogueError& error) {
        throw BatchFailure("the catalogue " + path + ": " + error.what());
    }
}

int ThreadsOf(const BatchOptions& options) {
    if (options.threads > 0) return options.threads;
    return HardwareThreads();
}

SizingResult Sized(const SizingProblem& problem, const BatchOptions& options) {
    SearchControl control;
    const SizingResult found =
        SearchDesign(problem, {options.seed, options.evaluations, ThreadsOf(options)}, control);
    if (!options.exact) return found;
    SearchControl proof;
    SizingResult proven = ProveLeastCost(problem, {ThreadsOf(options), found.design}, proof);
    // The effort reported covers both stages: 20000 evaluations in the search and 500 in the proof
    // are told as 20500.
    proven.evaluations += found.evaluations;
    proven.seconds += found.seconds;
    return proven;
}

std::string Figure(const char* format, double value) {
    char text[64];
    // snprintf stops at 63 characters, so a huge value is cut short and cannot overrun the buffer.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void SizeUnattended(Network& net, const BatchOptions& options, std::ostream& results) {
    const SizingProblem problem(net, {CatalogueOf(options.catalogue), {}, options.minPressure});
    const SizingResult result = Sized(problem, options);
    // This test comes before Apply, so a failed sizing leaves net untouched.
    if (!result.found)
        throw BatchFailure("no sizes of the catalogue keep every node at " +
                           Figure("%g", options.minPressure) + " " + net.units.lengthUnitLabel +
                           "; the design is left as it was");
    problem.Apply(result.design, net);
    results << (options.exact ? "least cost (proven) " : "cost ")
            << Figure("%.2f", result.evaluation.cost) << ", lowest pressure head "
            << Figure("%.3f", result.evaluation.lowestPressure) << " " << net.units.lengthUnitLabel
            << " at node " << result.evaluation.lowestNode << ", " << result.evaluations
            << " evaluations in " << Figure("%.2f", result.seconds) << " s\n";
    // result.design[i] is an index into Sizes() and belongs to the pipe FreePipes()[i].
    for (int i = 0; i < problem.Dimension(); ++i)
        results << "pipe " << problem.FreePipes()[i] << " "
                << problem.Sizes()[result.design[i]].name << "\n";
}

}  // namespace pna
