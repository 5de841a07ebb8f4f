#include "sizing/island.hpp"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace pna {
namespace {

// A kick raises this many pipes at most, each by one or two sizes.
constexpr int kMaxKickedPipes = 3;
constexpr int kMaxKickSizes = 2;
// Each run of this many kicks that meet only designs already solved raises one
// more pipe per kick, so that a settled island reaches further.
constexpr int kStaleKicksPerPipe = 16;
// Kicks in a row that meet only designs already solved: the island has seen
// all it can reach and ends.
constexpr int kMaxStaleKicks = 10000;
// The solves are told to the control this many at a time: one counter that
// every island bumped at every solve would be a cache line shared by all.
constexpr uint64_t kSolvesPerCount = 512;
// A scan of a design's neighbourhood that found nothing (and was not cut short
// by the budget) left every cheaper neighbour known to be infeasible; seen
// designs stay as they are, so a later scan of that design finds nothing
// again. It is then only its shuffle's random numbers, skipped at once.
constexpr uint8_t kStepDownClosed = 2;
constexpr uint8_t kExchangeClosed = 4;

// The budget keeps a solve for the offer of the last descent's design.
constexpr uint64_t kOfferSolves = 1;

// The random numbers a shuffle of n draws.
uint64_t ShuffleDraws(std::size_t n) {
    return n > 1 ? n - 1 : 0;
}

}  // namespace

Island::Island(const SizingProblem& problem, uint64_t seed, uint64_t budget, SearchControl& control)
    : problem_(problem),
      solver_(problem),
      control_(control),
      budget_(budget),
      random_(seed),
      seen_(problem.Dimension(), problem.Choices()) {}

bool Island::Spent() const {
    // A kick that meets only designs already solved takes as much of the budget
    // as a solve: a settled island would otherwise spend most of its time on
    // designs it only looks up (two-loop: five such kicks a solve, when they
    // took a quarter each), and the search would wait for it.
    return used_ + kOfferSolves + staleKicks_ >= budget_ || control_.StopRequested();
}

int Island::Below(int n) {
    return static_cast<int>(random_.Next() * n);
}

// Fisher-Yates, drawing ShuffleDraws(items.size()) numbers.
template <typename T>
void Island::Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[Below(static_cast<int>(i))]);
}

Evaluation Island::Evaluate(const Design& design, FlowStart start) {
    const SeenDesigns::Meeting met = seen_.Meet(design);
    met_ = met.entry;
    if (!met.fresh) {
        Evaluation known;
        known.feasible = seen_.Has(met.entry, SeenDesigns::kFeasible);
        if (known.feasible) known.cost = problem_.Cost(design);
        return known;
    }
    const Evaluation solved =
        start == FlowStart::Assumed ? solver_.Solve(design) : solver_.SolveNear(design);
    Count();
    if (solved.feasible) seen_.Mark(met.entry, SeenDesigns::kFeasible);
    return solved;
}

void Island::Count() {
    ++used_;
    if (++uncounted_ == kSolvesPerCount) {
        control_.CountEvaluations(uncounted_);
        uncounted_ = 0;
    }
}

void Island::Offer(const Design& design, const Evaluation& now) {
    if (!(now.cost < offered_)) return;
    Evaluation solved = now;
    if (!now.fromAssumedFlows) {
        if (used_ >= budget_) return;
        solved = solver_.Solve(design);
        Count();
        if (!solved.feasible) return;
    }
    offered_ = solved.cost;
    control_.Offer(design, solved);
}

bool Island::Accept(const Design& current, Evaluation& now, double change) {
    if (!problem_.Cheaper(current, now.cost, change) || Spent()) return false;
    const uint64_t before = used_;
    const Evaluation tried = Evaluate(current);
    if (!tried.feasible) return false;
    if (used_ != before)
        solver_.KeepBalance();  // the scans of the new design start from its balance
    now = tried;
    return true;
}

bool Island::StepDown(Design& current, Evaluation& now, uint32_t entry) {
    if (seen_.Has(entry, kStepDownClosed)) {
        random_.Skip(ShuffleDraws(current.size()));
        return false;
    }
    order_.resize(current.size());
    std::iota(order_.begin(), order_.end(), 0);
    Shuffle(order_);
    for (int i : order_) {
        if (current[i] == 0) continue;
        const double change = problem_.PriceChange(i, current[i], -1);
        --current[i];
        if (Accept(current, now, change)) return true;
        ++current[i];
    }
    if (!Spent()) seen_.Mark(entry, kStepDownClosed);
    return false;
}

bool Island::Exchange(Design& current, Evaluation& now, uint32_t entry) {
    if (seen_.Has(entry, kExchangeClosed)) {
        random_.Skip(ShuffleDraws(ExchangeCount(current)));
        return false;
    }
    const int n = static_cast<int>(current.size());
    moves_.clear();
    for (int down = 0; down < n; ++down)
        for (int up = 0; up < n; ++up)
            if (down != up && current[down] > 0 && current[up] + 1 < problem_.Choices())
                moves_.emplace_back(down, up);
    Shuffle(moves_);
    for (const auto& [down, up] : moves_) {
        const double change = problem_.PriceChange(down, current[down], -1) +
                              problem_.PriceChange(up, current[up], 1);
        --current[down];
        ++current[up];
        if (Accept(current, now, change)) return true;
        ++current[down];
        --current[up];
    }
    if (!Spent()) seen_.Mark(entry, kExchangeClosed);
    return false;
}

std::size_t Island::ExchangeCount(const Design& design) const {
    std::size_t down = 0;
    std::size_t up = 0;
    std::size_t both = 0;
    for (const uint8_t s : design) {
        const bool smaller = s > 0;
        const bool larger = s + 1 < problem_.Choices();
        down += smaller;
        up += larger;
        both += smaller && larger;
    }
    return down * up - both;
}

void Island::Descend(Design& current, Evaluation& now) {
    while (!Spent()) {
        // The current design is the one last evaluated: the caller's, and then
        // each that a scan moved to.
        const uint32_t entry = met_;
        if (!StepDown(current, now, entry) && !Exchange(current, now, entry)) break;
    }
    Offer(current, now);
}

void Island::Kick(const Design& from, int stale, Design& kicked) {
    kicked = from;
    const int largest = problem_.Choices() - 1;
    for (int k = 1 + Below(kMaxKickedPipes) + stale / kStaleKicksPerPipe; k > 0; --k) {
        const int pipe = Below(static_cast<int>(kicked.size()));
        kicked[pipe] =
            static_cast<uint8_t>(std::min(largest, kicked[pipe] + 1 + Below(kMaxKickSizes)));
    }
}

void Island::Walk(const Design& start) {
    Design current = start;
    Evaluation now = Evaluate(current);
    if (!now.feasible) {
        // Whatever its share, an island learns whether the largest sizes serve,
        // so that finding nothing means that not even they do; solved from the
        // assumed flows, they are offered as they stand.
        current.assign(start.size(), static_cast<uint8_t>(problem_.Choices() - 1));
        now = Evaluate(current, FlowStart::Assumed);
        if (!now.feasible) return;  // not even the largest sizes serve the network
    }
    Descend(current, now);
    Design next;
    for (int stale = 0; !Spent() && stale < kMaxStaleKicks;) {
        const uint64_t before = used_;
        Kick(current, stale, next);
        Evaluation then = Evaluate(next);
        if (then.feasible && used_ != before) solver_.KeepBalance();
        if (then.feasible) Descend(next, then);
        const bool metOnlySolved = used_ == before;
        stale = metOnlySolved ? stale + 1 : 0;
        staleKicks_ += metOnlySolved;
        if (!then.feasible) continue;
        if (then.cost <= now.cost) {
            std::swap(current, next);
            now = then;
        }
    }
}

void Island::Run(const Design& start) {
    Walk(start);
    control_.CountEvaluations(uncounted_);
    uncounted_ = 0;
}

}  // namespace pna
