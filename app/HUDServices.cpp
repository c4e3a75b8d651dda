/*
 * Answers the HUD by handing each request to the object or static service that does the work,
 * keeping no state of its own. The pop-up manager, command updater, speed manager and board are
 * looked up on each call, and a request to one that is absent is dropped. Ads, the reward menu,
 * deal ratings and the resume record are reached through static calls.
 */
#include "app/HUDServices.h"

#include "app/RewardCoinMenuScene.h"
#include "calendar/DealDifficulty.h"
#include "game/StageManager.h"
#include "services/ads/RewardedVideo.h"
#include "commands/CommandLinks.h"
#include "commands/CommandListUpdater.h"
#include "ui/PopUpManager.h"
#include "view/board/SmoothMovementManager.h"
#include "view/board/SolitaireStageViewHelperClass.h"

void HUDServices::ShowStats() {
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->ShowStats();
}

void HUDServices::ShowManual() {
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->ShowManual();
}

void HUDServices::ShowRewardedAd(std::function<void()> onSucceed) {
    // The callback is handed over with the request; nothing here runs it, so the HUD must not
    // count on the reward when this returns.
    RewardedVideo::ShowOrNotify(std::move(onSucceed));
}

void HUDServices::ShowRewardMenu() {
    RewardCoinMenuScene::Open();
}

void HUDServices::SetSolutionPause(bool pause) {
    if (CommandListUpdater* updater = CommandListUpdater::instanse)
        pause ? updater->Pause() : updater->Continue();
}

void HUDServices::SetMovingSpeed(MovementSpeed speed) {
    if (SmoothMovementManager* speeds = SmoothMovementManager::instance)
        speeds->SetMovingSpeed(speed);
}

void HUDServices::SetSolutionPace(int commandsPerTenFrames) {
    if (CommandListUpdater* updater = CommandListUpdater::instanse)
        updater->SetPace(commandsPerTenFrames);
}

void HUDServices::UpdateViewSettings() {
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance())
        board->UpdateViewSettings();
}

void HUDServices::ClearAllDataCard(bool reset) {
    CommandLinks::ContinueModeGame().ClearAllDataCard(reset);
}

bool HUDServices::HasDealRatings() {
    return DealDifficulty::IsShown();
}

int HUDServices::CurrentDealRating() {
    const StageManager* stage = StageManager::Instance();
    // The rating is worked out from the deck text of the deal on the table, and 0 is the answer
    // when there is no stage manager.
    return stage != nullptr ? DealDifficulty::Of(stage->DealDeckText()) : 0;
}

int HUDServices::WantedDealRating() {
    return DealDifficulty::Wanted();
}

void HUDServices::SetWantedDealRating(int level) {
    DealDifficulty::SetWanted(level);
}
