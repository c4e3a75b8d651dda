#pragma once

// What the status bar says about the table in front of the player.
enum class Winnability {
    Off,      // the indicator is switched off (or there is no game): nothing shown
    Thinking, // the question is being worked on
    Winnable, // the solver found a way to win from here
    Lost,     // the solver proved that no way to win is left
    Unknown,  // the question ran past its budget, or the table is one the solver cannot read
};
