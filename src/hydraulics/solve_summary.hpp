#pragma once
// What one Hardy Cross run did: how it ended, its passes, its last correction,
// and the tolerance it started and ended with.

namespace pna {

// Why a run ended. A run-time failure ends it by its error instead.
enum class SolveEnd {
    Converged,     // the passes settled; the results are in the network
    Precondition,  // no pipe information, no counts or no assumed flows
    Check,         // the consistency check stopped it
    Lengths,       // a pipe is left without a length
    Continuity,    // the assumed flows do not balance at a node
};

struct SolveSummary {
    SolveEnd end = SolveEnd::Precondition;
    int passes = 0;             // 0 unless the passes ran
    double lastCorrection = 0;  // the absolute correction of the last loop of the last pass
    float startTolerance = 0;
    float endTolerance = 0;  // raised after passes 49, 99, ... and kept by the network

    bool Converged() const { return end == SolveEnd::Converged; }
    bool ToleranceRaised() const { return endTolerance != startTolerance; }
};

}  // namespace pna
