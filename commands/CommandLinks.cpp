#include "commands/CommandLinks.h"

namespace {

class AlwaysLoadedRecord : public IContinueModeGame {
public:
    bool IsLoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override {}
    void UndoCardInMatch() override {}
    void ClearAllDataCard(bool) override {}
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
