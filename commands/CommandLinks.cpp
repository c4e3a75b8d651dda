#include "commands/CommandLinks.h"

#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"

namespace {

class AlwaysLoadedRecord : public IContinueModeGame {
public:
    // Reporting a finished load makes MoveCardCommand move cards on the board and ScoringCommand
    // try a coffee break.
    bool IsLoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override {}
    void UndoCardInMatch() override {}
    // Nothing is kept, but forgetting with reset still drops the chosen deal, so the next game draws a new one.
    void ClearAllDataCard(bool resetGameData) override {
        if (!resetGameData) return;
        GameSettings::Instance().calendarData = {"", ""};
        PlayerPrefAPI::Set();
    }
};

class NoAds : public IManagerAds {
public:
    void TryShowCoffeeBreak() override {}
};

AlwaysLoadedRecord standInRecord;
NoAds standInAds;
IContinueModeGame* record = &standInRecord;
IManagerAds* ads = &standInAds;

} // namespace

IContinueModeGame& CommandLinks::ContinueModeGame() { return *record; }

void CommandLinks::SetContinueModeGame(IContinueModeGame* value) { record = value ? value : &standInRecord; }

IManagerAds& CommandLinks::ManagerAds() { return *ads; }

void CommandLinks::SetManagerAds(IManagerAds* value) { ads = value ? value : &standInAds; }
