#include "sizing/island.hpp"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace pna {
namespace {

// A kick raises this many pipes at most, each by one or two sizes.
constexpr int MaxKickedPipes = 3;
constexpr int MaxKickSizes = 2;
// Each run of this many kicks that meet only designs already solved raises one
// more pipe per kick, so that a settled island reaches further.
constexpr int StaleKicksPerPipe = 16;
// Kicks in a row that meet only designs already solved: the island has seen
// all it can reach and ends.
constexpr int MaxStaleKicks = 10000;

std::string KeyOf(const Design& design) {
    return std::string(design.begin(), design.end());
}

}  // namespace

Island::Island(const SizingProblem& problem, uint64_t seed, uint64_t budget, SearchControl& control)
    : problem_(problem), solver_(problem), control_(control), budget_(budget), random_(seed) {}

bool Island::Spent() const {
    return used_ >= budget_ || control_.StopRequested();
}

int Island::Below(int n) {
    return static_cast<int>(random_.Next() * n);
}

Evaluation Island::Evaluate(const Design& design) {
    const auto [at, fresh] = seen_.try_emplace(KeyOf(design));
    if (fresh) {
        at->second = solver_.Solve(design);
        ++used_;
        control_.CountEvaluations(1);
        control_.Offer(design, at->second);
    }
    return at->second;
}

bool Island::Accept(Design& current, Evaluation& now, const Design& candidate) {
    if (problem_.Cost(candidate) >= now.cost || Spent()) return false;
    const Evaluation tried = Evaluate(candidate);
    if (!tried.feasible) return false;
    current = candidate;
    now = tried;
    return true;
}

bool Island::StepDown(Design& current, Evaluation& now) {
    std::vector<int> order(current.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[Below(static_cast<int>(i))]);
    for (int i : order) {
        if (current[i] == 0) continue;
        Design candidate = current;
        --candidate[i];
        if (Accept(current, now, candidate)) return true;
    }
    return false;
}

bool Island::Exchange(Design& current, Evaluation& now) {
    const int n = static_cast<int>(current.size());
    std::vector<std::pair<int, int>> moves;
    for (int down = 0; down < n; ++down)
        for (int up = 0; up < n; ++up)
            if (down != up && current[down] > 0 && current[up] + 1 < problem_.Choices())
                moves.emplace_back(down, up);
    for (size_t i = moves.size(); i > 1; --i)
        std::swap(moves[i - 1], moves[Below(static_cast<int>(i))]);
    for (const auto& [down, up] : moves) {
        Design candidate = current;
        --candidate[down];
        ++candidate[up];
        if (Accept(current, now, candidate)) return true;
    }
    return false;
}

void Island::Descend(Design& current, Evaluation& now) {
    while (!Spent() && (StepDown(current, now) || Exchange(current, now))) {
    }
}

Design Island::Kicked(const Design& from, int stale) {
    Design kicked = from;
    const int largest = problem_.Choices() - 1;
    for (int k = 1 + Below(MaxKickedPipes) + stale / StaleKicksPerPipe; k > 0; --k) {
        const int pipe = Below(static_cast<int>(kicked.size()));
        kicked[pipe] =
            static_cast<uint8_t>(std::min(largest, kicked[pipe] + 1 + Below(MaxKickSizes)));
    }
    return kicked;
}

void Island::Run(const Design& start) {
    Design current = start;
    Evaluation now = Evaluate(current);
    if (!now.feasible) {
        current.assign(start.size(), static_cast<uint8_t>(problem_.Choices() - 1));
        now = Evaluate(current);
        if (!now.feasible) return;  // not even the largest sizes serve the network
    }
    Descend(current, now);
    for (int stale = 0; !Spent() && stale < MaxStaleKicks;) {
        const uint64_t before = used_;
        Design next = Kicked(current, stale);
        Evaluation then = Evaluate(next);
        if (then.feasible) Descend(next, then);
        stale = used_ == before ? stale + 1 : 0;
        if (!then.feasible) continue;
        if (then.cost <= now.cost) {
            current = std::move(next);
            now = then;
        }
    }
}

}  // namespace pna
