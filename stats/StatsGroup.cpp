/*
 * Puts ready-made texts on the labels of one statistics column, each setter passing its own label
 * to one shared helper.
 */
#include "stats/StatsGroup.h"

#include "runtime/Text.h"

namespace {

// A reference that yields no label is skipped, so a column lacking some labels still fills the
// rest.
void Put(rt::Ref<rt::Text>& field, const std::string& text) {
    if (rt::Text* label = field.Get()) {
        label->SetText(text);
    }
}

} // namespace

void StatsGroup::SetHighScore(const std::string& text) { Put(HighScores, text); }
void StatsGroup::SetGamesPlayed(const std::string& text) { Put(GamesPlayed, text); }
void StatsGroup::SetGamesWon(const std::string& text) { Put(GamesWon, text); }
void StatsGroup::SetWinRate(const std::string& text) { Put(WinRate, text); }
void StatsGroup::SetShortestTime(const std::string& text) { Put(ShortestTime, text); }
void StatsGroup::SetCurrentWinning(const std::string& text) { Put(currentWinning, text); }
void StatsGroup::SetCurrentLosingStreak(const std::string& text) { Put(currentLosingStreak, text); }
void StatsGroup::SetMaxWinningStreak(const std::string& text) { Put(maxWinningStreak, text); }
