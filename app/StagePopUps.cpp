/*
 * Opens the table's pop-up windows through the shared PopUpManager and builds the two windows that
 * follow a finished game. ShowGameResult picks between them by the kind of game and its outcome.
 * Their buttons lead to the static callbacks at the end, which close the window, call
 * SetStopStatsAndSetting and then start a new game or go back to the calendar. The class holds no
 * state: the managers are looked up on each call, and without a PopUpManager no window opens.
 */
#include "app/StagePopUps.h"

#include "calendar/DealDifficulty.h"
#include "ui/DifficultyText.h"

#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "stats/StatsSettings.h"
#include "ui/DialogWindowsBuilder.h"
#include "ui/PopUpManager.h"
#include "ui/StringsConvert.h"

#include <string>

using ConvertSolitary::StringsConvert;

namespace {

constexpr rt::Color TEXT_COLOR = rt::Color::White();
constexpr rt::Color SCORE_COLOR{0, 1, 0, 1};

PopUpManager* PopUps() {
    return PopUpManager::Instance();
}

// The deal's difficulty for the result windows, "" when its rating is not known.
std::string DifficultyLine(const StageManager& manager) {
    // A rating of 0 or less counts as unknown and gives the empty string; a rating of 3, say,
    // gives its name, two spaces and its stars.
    const int rating = DealDifficulty::Of(manager.DealDeckText());
    return rating > 0 ? DifficultyText::Name(rating) + "  " + DifficultyText::Stars(rating) : "";
}

} // namespace

void StagePopUps::Close() {
    if (PopUpManager* popUps = PopUps())
        popUps->Close();
}

void StagePopUps::ShowSettings() {
    if (PopUpManager* popUps = PopUps())
        popUps->ShowSettings();
}

void StagePopUps::ShowCalendar() {
    if (PopUpManager* popUps = PopUps())
        popUps->ShowCalendar();
}

void StagePopUps::ShowStats() {
    if (PopUpManager* popUps = PopUps())
        popUps->ShowStats();
}

void StagePopUps::ShowDialog(const std::string& title, const std::string& text, std::vector<Button> buttons) {
    PopUpManager* popUps = PopUps();
    if (popUps == nullptr)
        return;
    // The buttons are rebuilt in PopUpManager's own type. The vector came in by value, so moving
    // each callback out takes nothing from a vector the caller kept.
    PopUpManager::Buttons data;
    for (auto& button : buttons)
        data.emplace_back(button.name, button.color, std::move(button.callback));
    popUps->ShowDialog(title, text, std::move(data));
}

// Without a PopUpManager there is no window to hand the action to, so it runs at once. An empty
// function is skipped, because calling one would throw std::bad_function_call.
void StagePopUps::ShowWin(std::function<void()> action) {
    if (PopUpManager* popUps = PopUps())
        popUps->ShowWin(std::move(action));
    else if (action)
        action();
}

void StagePopUps::ShowGameResult(bool isCalendarGame, bool isGameWin) {
    PopUpManager* popUps = PopUps();
    if (popUps == nullptr)
        return;
    // An ordinary game gets its result window won or lost. A lost calendar game matches neither
    // branch and opens nothing.
    if (!isCalendarGame)
        PopUpReturnToMenu(*popUps, isGameWin);
    else if (isGameWin)
        SpawnRecordTableCallback(*popUps, isGameWin);
}

bool StagePopUps::IsTableCovered() const {
    if (GameSettings::Instance().isMenu)
        return true;
    if (const PopUpManager* popUps = PopUps(); popUps != nullptr && popUps->animator &&
                                               !popUps->animator->Windows().empty())
        return true;
    // Message dialogs are asked about separately, so an empty window list in the animator does not
    // yet mean the table is open.
    const DialogWindowsBuilder* messages = DialogWindowsBuilder::Existing();
    return messages != nullptr && messages->IsShown();
}

void StagePopUps::PopUpReturnToMenu(PopUpManager& popUps, bool isGameWin) {
    const StageManager* manager = StageManager::Instance();
    if (manager == nullptr || !manager->managerLogic)
        return;
    const ManagerLogic& logic = *manager->managerLogic;
    // The solitaire type indexes the three record arrays below, so each needs an entry for every
    // type that can be played.
    const auto type = static_cast<std::size_t>(logic.GetSolitaireType());
    const StatsSettings& stats = StatsSettings::Instance();
    // The cast drops any fraction: a timer at 125.9 counts as 125 seconds.
    const auto seconds = static_cast<long long>(logic.timer);
    // The rows carry no captions, so only their order tells them apart: score, time, moves,
    // difficulty.
    PopUpManager::Lines lines;
    lines.emplace_back(std::to_string(logic.score), TEXT_COLOR, false, std::to_string(stats.topScore[type]),
                       TEXT_COLOR);
    lines.emplace_back(StringsConvert::ConvertToMinutesSeconds(seconds), TEXT_COLOR, false,
                       StringsConvert::ConvertToMinutesSeconds(stats.shortestTime[type]), TEXT_COLOR);
    lines.emplace_back(std::to_string(logic.moves), TEXT_COLOR, false, std::to_string(stats.moves[type]),
                       TEXT_COLOR);
    // The deal's difficulty when its ratings are known; the window leaves the row out otherwise.
    lines.emplace_back(DifficultyLine(*manager), TEXT_COLOR);
    popUps.ShowResult(std::nullopt, std::move(lines), isGameWin,
                      {{"New Game", NEW_GAME_BUTTON_COLOR, OnWinDealGame}});
}

void StagePopUps::SpawnRecordTableCallback(PopUpManager& popUps, bool isGameWin) {
    const StageManager* manager = StageManager::Instance();
    // Without a manager or its logic the window still opens, with a score of 0.
    const int score = manager != nullptr && manager->managerLogic ? manager->managerLogic->score : 0;
    ResultTextLineData title("Total Score", TEXT_COLOR, true, StringsConvert::ConvertToComaFormat(score),
                             SCORE_COLOR);
    PopUpManager::Lines lines{{"", TEXT_COLOR}, {"Pleace check your network connection", TEXT_COLOR}};
    // The window shows this one line: the day's deal is a prepared deal with its rating.
    if (manager != nullptr) {
        lines.emplace_back(DifficultyLine(*manager), TEXT_COLOR);
    }
    popUps.ShowScroll(title, std::move(lines), isGameWin,
                      {{"Continue", CONTINUE_BUTTON_COLOR, OnReturnCalendarClose}});
}

void StagePopUps::OnWinDealGame() {
    StageManager* manager = StageManager::Instance();
    if (manager == nullptr)
        return;
    // Set before GeneralNewGame below, so the flag is already false when the new deal starts.
    GameSettings::Instance().randomDeal = false;
    manager->PopUps().Close();
    manager->managerLogic->SetStopStatsAndSetting();
    if (manager->hud != nullptr)
        manager->hud->VisibleLayout(true);
    manager->GeneralNewGame();
}

void StagePopUps::OnReturnCalendarClose() {
    StageManager* manager = StageManager::Instance();
    if (manager == nullptr)
        return;
    manager->PopUps().Close();
    manager->managerLogic->SetStopStatsAndSetting();
    manager->GeneralBackToCalendar();
}
