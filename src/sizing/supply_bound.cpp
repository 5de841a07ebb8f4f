#include "sizing/supply_bound.hpp"

#include <algorithm>
#include <cmath>

#include "hydraulics/working_units.hpp"

namespace pna {
namespace {

// Every set of nodes is tried on networks of up to this many nodes past node 1;
// larger ones try each node alone.
constexpr int kMaxNodesForAllSets = 10;
// The node heads come from the head-loss form, whose constants give up to 1.3 %
// less loss than the resistance form this bound uses; a margin keeps it sound.
constexpr double kLossMargin = 0.97;
constexpr double kConductanceExponent = 1.0 / 1.85;
constexpr double kLossExponent = 1.85;
// A set is decided without its power only this far (relatively) from the
// conductance of its limit, and only when the head its limit leaves is at least
// this share of the heads: far beyond the rounding of the power and the sums.
constexpr double kDecidingMargin = 1e-7;
constexpr double kSmallestDecidingShare = 1e-6;

struct Working {
    double length = 1, head = 1, flow = 1, diameter = 1;
};

// The working-unit factors, taken in double precision.
Working FactorsOf(const Network& net) {
    const UnitFactors f = ToWorkingUnits(net.units);
    return {f.length, f.length, f.flow, f.diameter};
}

double PipeConductance(const Network& net, int pipe, double diameter, float hwC) {
    const Working w = FactorsOf(net);
    const double feet = net.pipes[pipe].length * w.length;
    const double resistance = net.units.HeadCoefficient * feet /
                              (std::pow(hwC, 1.85) * std::pow(diameter * w.diameter / 12, 4.87));
    return std::pow(resistance, -kConductanceExponent);
}

bool FedFromNodeOneAlone(const Network& net) {
    for (int k = 2; k <= net.nodeCount; ++k)
        if (net.nodes[k].inflow > 0) return false;
    return net.nodes[1].inflow > 0;
}

}  // namespace

SupplyBound::SupplyBound(const SizingProblem& problem) : largest_(problem.Choices() - 1) {
    const Network& net = problem.Base();
    if (!FedFromNodeOneAlone(net)) return;
    const Working w = FactorsOf(net);
    const std::vector<int>& free = problem.FreePipes();
    std::vector<int> freeIndex(net.pipeCount + 1, -1);
    for (int i = 0; i < static_cast<int>(free.size()); ++i) {
        freeIndex[free[i]] = i;
        Design one(free.size());
        std::vector<double> bySize;
        for (int s = 0; s < problem.Choices(); ++s) {
            Network sized = net;
            one[i] = static_cast<uint8_t>(s);
            problem.Apply(one, sized);
            bySize.push_back(PipeConductance(net, free[i], sized.pipes[free[i]].diameter,
                                             sized.pipes[free[i]].hwC));
        }
        conductance_.push_back(bySize);
    }
    sourceHead_ = (net.nodes[1].elevation + net.nodes[1].pressureHead) * w.head;
    const int others = net.nodeCount - 1;
    const bool allSets = others <= kMaxNodesForAllSets;
    const long count = allSets ? (1L << others) - 1 : others;
    for (long code = 1; code <= count; ++code) {
        // Node 1, the supply, is in no set; nor is a pipe end outside the nodes.
        const auto inSet = [&](int node) {
            if (node < 2 || node > net.nodeCount) return false;
            return allSets ? ((code >> (node - 2)) & 1) != 0 : node == code + 1;
        };
        NodeSet set;
        double lowestLimit = INFINITY;
        for (int k = 2; k <= net.nodeCount; ++k) {
            if (!inSet(k)) continue;
            set.demand -= net.nodes[k].inflow * w.flow;
            lowestLimit = std::min(lowestLimit,
                                   (net.nodes[k].elevation + problem.MinPressureHead()) * w.head);
        }
        set.lowestLimit = lowestLimit;
        for (int j = 1; j <= net.pipeCount; ++j) {
            const Pipe& pipe = net.pipes[j];
            if (inSet(pipe.fromNode) == inSet(pipe.toNode)) continue;
            if (pipe.fromNode == 1 || pipe.toNode == 1) set.fedFromNodeOne = true;
            if (freeIndex[j] >= 0)
                set.freeCrossing.push_back(freeIndex[j]);
            else
                set.heldConductance += PipeConductance(net, j, pipe.diameter, pipe.hwC);
        }
        if (set.demand <= 0) continue;
        const bool everyOther = allSets && code == count;
        if (everyOther && (set.freeCrossing.size() + (set.heldConductance > 0)) == 1) {
            singleFeed_ = true;
            feed_ = set;
        }
        sets_.push_back(set);
    }
    SetDecidingConductances();
}

double SupplyBound::Loss(const NodeSet& set, double conductance) {
    return std::pow(set.demand / conductance, kLossExponent) * kLossMargin;
}

void SupplyBound::SetDecidingConductances() {
    // Node 1's one pipe alone decides the head upstream: one value for each of
    // its sizes, taken as a design with the pipe at that size would take it.
    if (singleFeed_ && !feed_.freeCrossing.empty()) feedPipe_ = feed_.freeCrossing.front();
    const int sizes = feedPipe_ >= 0 ? largest_ + 1 : 1;
    Design design(conductance_.size());
    for (int s = 0; s < sizes; ++s) {
        if (feedPipe_ >= 0) design[feedPipe_] = static_cast<uint8_t>(s);
        const int fixed = static_cast<int>(design.size());
        upstream_.push_back(singleFeed_
                                ? sourceHead_ - Loss(feed_, Conductance(feed_, design, fixed))
                                : sourceHead_);
    }
    // The conductance at which the set's loss is the head left above its
    // limit, where that is clearly positive; off otherwise.
    const auto atLoss = [](const NodeSet& set, double head, double off) {
        const double left = head - set.lowestLimit;
        const double scale = std::max(std::fabs(head), std::fabs(set.lowestLimit));
        if (!(left > kSmallestDecidingShare * scale)) return off;
        return set.demand / std::pow(left / kLossMargin, kConductanceExponent);
    };
    for (NodeSet& set : sets_) {
        for (int s = 0; s < sizes; ++s) {
            const double head = set.fedFromNodeOne ? sourceHead_ : upstream_[s];
            set.surelyOut.push_back(atLoss(set, head, 0) * (1 - kDecidingMargin));
            set.surelyIn.push_back(atLoss(set, head, INFINITY) * (1 + kDecidingMargin));
        }
    }
}

int SupplyBound::FeedSize(const Design& design, int fixed) const {
    if (feedPipe_ < 0) return 0;
    return feedPipe_ < fixed ? design[feedPipe_] : largest_;
}

double SupplyBound::Conductance(const NodeSet& set, const Design& design, int fixed) const {
    double conductance = set.heldConductance;
    for (int i : set.freeCrossing)
        conductance += conductance_[i][i < fixed ? design[i] : largest_];
    return conductance;
}

bool SupplyBound::RulesOut(const Design& design, int fixed) const {
    const int feed = FeedSize(design, fixed);
    for (const NodeSet& set : sets_) {
        const double conductance = Conductance(set, design, fixed);
        if (conductance <= 0 || conductance < set.surelyOut[feed]) return true;
        if (conductance > set.surelyIn[feed]) continue;
        const double head = set.fedFromNodeOne ? sourceHead_ : upstream_[feed];
        if (head - Loss(set, conductance) < set.lowestLimit) return true;
    }
    return false;
}

}  // namespace pna
