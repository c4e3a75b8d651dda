#pragma once

#include <memory>

// What the windows ask of subsystems that sit above them (the stage manager, the board view, the match resume).
// Each call does nothing until the owner of the call puts its own links in place.
class IWindowLinks {
public:
    virtual ~IWindowLinks() = default;

    // The stage manager's flag for a new best time in the game just finished.
    virtual bool GetBestTime() { return false; }
    // The board view marks the daily challenge being played as won.
    virtual void SaveMedalCurrentMonth() {}
    // The match resume forgets the saved match; with reset its deal too.
    virtual void ClearAllDataCard(bool /*reset*/) {}

    static IWindowLinks& Current();
    // Puts `links` in place (none: the do-nothing links) and hands back the previous ones.
    static std::unique_ptr<IWindowLinks> Replace(std::unique_ptr<IWindowLinks> links);
};
