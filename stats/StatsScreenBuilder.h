#pragma once

namespace rt {
class GameObject;
} // namespace rt

// Builds the statistics window ("StatsScreen", inactive) under the pop-up root: six columns "Stats Column N"
// (N the game type), each with the values "Value HighScores", "Value GamesPlayed", "Value GamesWon",
// "Value WinRate", "Value ShortestTime", "Value currentWinning", "Value currentLosingStreak" and
// "Value maxWinningStreak"; the totals "StatsCrowns" and "StatsTrophies"; the buttons "Stats Reset" and
// "StatsScreen Back". Two columns a row in portrait, three in landscape (Draw 1 above Draw 3).
class StatsScreenBuilder {
public:
    static rt::GameObject* Build(rt::GameObject* parent);
};
