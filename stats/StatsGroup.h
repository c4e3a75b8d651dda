/*
 * Keeps references to the eight labels of a statistics column and offers one setter for each. The
 * setters take finished text: StatsScreen formats the numbers, percentages and times before it
 * calls them.
 */
#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <string>

namespace rt {
class Text;
} // namespace rt

// One column of the statistics screen: the numbers of one game type.
class StatsGroup : public rt::Component {
public:
    // The references may yield null; the matching setter then changes nothing.
    rt::Ref<rt::Text> HighScores;
    rt::Ref<rt::Text> GamesPlayed;
    rt::Ref<rt::Text> GamesWon;
    rt::Ref<rt::Text> WinRate;
    rt::Ref<rt::Text> ShortestTime;
    rt::Ref<rt::Text> currentWinning;
    rt::Ref<rt::Text> currentLosingStreak;
    rt::Ref<rt::Text> maxWinningStreak;

    void SetHighScore(const std::string& text);
    void SetGamesPlayed(const std::string& text);
    void SetGamesWon(const std::string& text);
    void SetWinRate(const std::string& text);
    void SetShortestTime(const std::string& text);
    void SetCurrentWinning(const std::string& text);
    void SetCurrentLosingStreak(const std::string& text);
    void SetMaxWinningStreak(const std::string& text);
};
