#pragma once

#include <memory>

// What the calendar screen asks of the table it sits over (the HUD, the match resume, the flow dispatcher).
// Until the table puts its own in place, every call does nothing and no game is on the table.
class ICalendarFlow {
public:
    virtual ~ICalendarFlow() = default;

    // Shows the HUD layout again.
    virtual void ShowHUD() {}
    // The match resume forgets the saved match; with reset its deal too.
    virtual void ClearAllDataCard(bool /*reset*/) {}
    // Starts the deal in the settings as a daily challenge.
    virtual void FromCalendarToGame() {}
    // A game is on the table that the player can go on with.
    virtual bool HasLiveGame() { return false; }
    // The calendar was closed without a day being played: back to the live game, or a game that is not a dead
    // table.
    virtual void FromCalendarClosed() {}

    static ICalendarFlow& Current();
    // Puts `flow` in place (none: the do-nothing one) and hands back the previous one.
    static std::unique_ptr<ICalendarFlow> Replace(std::unique_ptr<ICalendarFlow> flow);
};
