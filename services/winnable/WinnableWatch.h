#pragma once

#include "game/Winnability.h"
#include "services/winnable/WinnableWorker.h"

#include <memory>

// The main thread's side of the "still winnable" indicator: asks the worker about each new table, picks the
// answer up on a later frame and says what the indicator shows meanwhile. Time is the caller's clock, in seconds.
class WinnableWatch {
public:
    // For this long after a new question the verdict before it stays up, dimmed, so a quick answer does not make
    // the indicator flicker through "thinking".
    static constexpr double THINKING_DELAY = 0.25;

    struct Display {
        Winnability state = Winnability::Off;
        // The verdict shown belongs to the table before this one: drawn dimmed until the new answer comes.
        bool stale = false;
        bool operator==(const Display&) const = default;
    };

    explicit WinnableWatch(std::unique_ptr<IWinnableSolver> solver);

    // A new table (or new rules for it): the question before is cancelled.
    void Ask(WinnableQuestion question, double now);
    // Nothing is shown and nothing asked (the indicator switched off, no game).
    void Off();
    // Every frame: takes the answer when it has come. True when what is shown changed.
    bool Update(double now);

    Display Shown() const { return shown; }
    // The verdict for the table as it is now; Thinking while none has come, Off when switched off.
    Winnability Verdict() const { return verdict; }
    // A question is out, so the caller keeps frames coming to pick its answer up.
    bool IsWaiting() const { return verdict == Winnability::Thinking; }

private:
    Display Compute(double now) const;

    WinnableWorker worker;
    Winnability verdict = Winnability::Off;
    // The verdict shown before the question now out, kept up dimmed for a moment.
    Winnability previous = Winnability::Off;
    double askedAt = 0;
    Display shown;
};
