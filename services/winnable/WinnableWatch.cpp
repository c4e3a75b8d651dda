#include "services/winnable/WinnableWatch.h"

WinnableWatch::WinnableWatch(std::unique_ptr<IWinnableSolver> solver) : worker(std::move(solver)) {}

void WinnableWatch::Ask(WinnableQuestion question, double now) {
    // While answers are still awaited, the dimmed verdict and its moment stay those of the first question, so
    // quick moves one after the other do not keep an old verdict up.
    if (verdict != Winnability::Thinking) {
        previous = verdict;
        askedAt = now;
    }
    worker.Ask(std::move(question));
    verdict = Winnability::Thinking;
    shown = Compute(now);
}

void WinnableWatch::Off() {
    if (verdict == Winnability::Thinking) worker.Cancel();
    verdict = Winnability::Off;
    previous = Winnability::Off;
    shown = {};
}

bool WinnableWatch::Update(double now) {
    if (verdict == Winnability::Thinking) {
        if (auto answer = worker.TakeAnswer()) verdict = answer->verdict;
    }
    const Display next = Compute(now);
    const bool changed = next != shown;
    shown = next;
    return changed;
}

WinnableWatch::Display WinnableWatch::Compute(double now) const {
    if (verdict != Winnability::Thinking) return {verdict, false};
    if (previous != Winnability::Off && now - askedAt < THINKING_DELAY) return {previous, true};
    return {Winnability::Thinking, false};
}
