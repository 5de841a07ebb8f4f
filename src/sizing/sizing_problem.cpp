#include "sizing/sizing_problem.hpp"

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/silent_analysis.hpp"
#include "hydraulics/working_units.hpp"
#include "model/run_time_error.hpp"

namespace pna {
namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kCmPerInch = 2.54;
// A price change decides a comparison when it passes this many rounding units,
// per pipe and then some, of the two sums' size: each sum of n non-negative
// terms taken in order is within n - 1 units of its size of the exact sum, and
// the change of one or two terms within three of its own.
constexpr double kChangeMarginUnits = 0x1.0p-50;
// Solves from balanced flows in a row before one from the assumed flows.
constexpr int kNearRunsPerAssumed = 64;

std::vector<int> EveryPipe(const Network& net) {
    std::vector<int> pipes(net.pipeCount);
    std::iota(pipes.begin(), pipes.end(), 1);
    return pipes;
}

Evaluation PressuresOf(const Network& net, const SizingProblem& problem) {
    Evaluation result;
    result.converged = true;
    result.lowestPressure = std::numeric_limits<float>::infinity();
    for (int k = 2; k <= net.nodeCount; ++k) {
        if (net.nodes[k].pressureHead < result.lowestPressure) {
            result.lowestPressure = net.nodes[k].pressureHead;
            result.lowestNode = k;
        }
    }
    result.feasible = result.lowestPressure >= problem.MinPressureHead();
    return result;
}

}  // namespace

SizingProblem::SizingProblem(const Network& net, SizingTerms terms)
    : base_(net), terms_(std::move(terms)) {
    if (terms_.freePipes.empty()) terms_.freePipes = EveryPipe(net);
    if (terms_.catalogue.empty() || terms_.catalogue.size() > std::numeric_limits<uint8_t>::max())
        throw std::invalid_argument("a catalogue needs 1 to 255 sizes");
    const double metresPerLength = IsMetric(net.units) ? 1.0 : kMetresPerFoot;
    for (int pipe : terms_.freePipes) {
        if (pipe < 1 || pipe > net.pipeCount) throw std::invalid_argument("no such pipe");
        const double metres = net.pipes[pipe].length * metresPerLength;
        for (const auto& size : terms_.catalogue) {
            prices_.push_back(metres * size.costPerMetre);
            pricesNonNegative_ = pricesNonNegative_ && prices_.back() >= 0;
        }
    }
    const double cmPerDiameter = IsMetric(net.units) ? 1.0 : kCmPerInch;
    for (const auto& size : terms_.catalogue)
        diameters_.push_back(static_cast<float>(size.diameterCm / cmPerDiameter));
}

double SizingProblem::PrefixCost(const Design& design, int pipes) const {
    double cost = 0;
    for (int i = 0; i < pipes; ++i)
        cost += PipeCost(i, design[i]);
    return cost;
}

bool SizingProblem::Cheaper(const Design& candidate, double cost, double change) const {
    if (pricesNonNegative_) {
        const double margin =
            (Dimension() + 2) * kChangeMarginUnits * (std::fabs(cost) + std::fabs(change));
        if (change > margin) return false;
        if (change < -margin) return true;
    }
    return Cost(candidate) < cost;
}

Design SizingProblem::CurrentDesign() const {
    Design design(Dimension());
    for (int i = 0; i < Dimension(); ++i) {
        const float diameter = base_.pipes[terms_.freePipes[i]].diameter;
        int nearest = 0;
        for (int s = 1; s < Choices(); ++s)
            if (std::fabs(diameters_[s] - diameter) < std::fabs(diameters_[nearest] - diameter))
                nearest = s;
        design[i] = static_cast<uint8_t>(nearest);
    }
    return design;
}

void SizingProblem::Apply(const Design& design, Network& net) const {
    for (int i = 0; i < Dimension(); ++i) {
        Pipe& pipe = net.pipes[terms_.freePipes[i]];
        pipe.diameter = diameters_[design[i]];
        if (terms_.catalogue[design[i]].hwC > 0) pipe.hwC = terms_.catalogue[design[i]].hwC;
    }
}

Evaluation SizingProblem::Evaluate(const Design& design) const {
    CandidateSolver solver(*this);
    return solver.Solve(design);
}

CandidateSolver::CandidateSolver(const SizingProblem& problem)
    : problem_(problem), net_(problem.Base()), runs_(Checked(net_)), checked_(net_) {}

std::optional<RepeatedRuns> CandidateSolver::Checked(Network& net) {
    SilentAnalysis silent;
    try {
        return std::optional<RepeatedRuns>(std::in_place, net, silent, silent);
    } catch (const RunTimeError&) {
        return std::nullopt;  // the checks fail so for every candidate
    }
}

Evaluation CandidateSolver::SolveNear(const Design& design) {
    if (nearRunsLeft_ == 0) return Solve(design, FlowStart::Assumed);
    --nearRunsLeft_;
    return Solve(design, FlowStart::Kept);
}

Evaluation CandidateSolver::Solve(const Design& design, FlowStart start) {
    if (start == FlowStart::Assumed) nearRunsLeft_ = kNearRunsPerAssumed;
    // Each candidate starts from the problem's network as the checks left it,
    // so that nothing but a near solve's flows comes from the candidates before it.
    for (int j = 1; j <= checked_.pipeCount; ++j)
        net_.pipes[j] = checked_.pipes[j];
    for (int k = 1; k <= checked_.nodeCount; ++k)
        net_.nodes[k] = checked_.nodes[k];
    net_.units.SolverTolerance = checked_.units.SolverTolerance;
    problem_.Apply(design, net_);
    Evaluation result;
    try {
        // A finding stops the solve, and the candidate is not feasible.
        SilentAnalysis silent;
        if (runs_ && runs_->Run(net_, silent, silent, {PassKernel::Tabled, start}).Converged())
            result = PressuresOf(net_, problem_);
    } catch (const RunTimeError&) {
        result = Evaluation{};
    }
    result.cost = problem_.Cost(design);
    result.fromAssumedFlows = start == FlowStart::Assumed;
    return result;
}

}  // namespace pna
