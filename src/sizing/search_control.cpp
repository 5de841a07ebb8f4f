/*
 * Keeps the best design and its figures consistent under a mutex, with the cost mirrored in an
 * atomic for readers that take no lock.
 */
#include "sizing/search_control.hpp"

namespace pna {

void SearchControl::Offer(const Design& design, const Evaluation& evaluation) {
    // Most offers cost more than the best: they need no lock.
    if (!evaluation.feasible || evaluation.cost > BestCost()) return;
    std::lock_guard lock(mutex_);
    // Compared again under the lock, because another thread may have stored a better design since
    // the first test.
    if (best_.found && (evaluation.cost > best_.bestCost ||
                        (evaluation.cost == best_.bestCost && !(design < best_.best))))
        return;
    best_.found = true;
    best_.bestCost = evaluation.cost;
    best_.bestLowestPressure = evaluation.lowestPressure;
    best_.best = design;
    bestCost_.store(evaluation.cost, std::memory_order_relaxed);
}

SizingProgress SearchControl::Progress() const {
    std::lock_guard lock(mutex_);
    SizingProgress progress = best_;
    // Counted outside the mutex, so it may be ahead of the best design copied here.
    progress.evaluations = evaluations_.load(std::memory_order_relaxed);
    return progress;
}

}  // namespace pna
