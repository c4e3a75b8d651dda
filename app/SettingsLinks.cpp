/*
 * Carries requests from the settings screens to the table's objects. Nothing is cached: the board,
 * stage manager and flow dispatcher are looked up on each call and skipped when absent, so those
 * requests do nothing without a table. Sounds, consent, review and picture lists go straight to
 * their own classes.
 */
#include "app/SettingsLinks.h"

#include "app/CardFacePreview.h"
#include "game/GameFlowDispatcher.h"
#include "game/StageManager.h"
#include "services/Sound.h"
#include "services/loader/Loader.h"
#include "services/review/RateUsController.h"
#include "view/board/ImageSettings.h"
#include "view/board/SolitaireStageViewHelperClass.h"

void SettingsLinks::PlayUp() { Sound::Up(); }

void SettingsLinks::PlayDown() { Sound::Down(); }

bool SettingsLinks::HasBoard() { return SolitaireStageViewHelperClass::FindInstance() != nullptr; }

void SettingsLinks::UpdateViewSettings() {
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance())
        board->UpdateViewSettings();
}

void SettingsLinks::ChangeCardFace() {
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance())
        board->ChangeCardFace();
}

void SettingsLinks::ClearAutoCompletePermission() {
    // The manager can exist without game logic, so both are checked before the permission is
    // cleared.
    if (StageManager* manager = StageManager::Instance(); manager != nullptr && manager->managerLogic)
        manager->ResetAllowAutoComplete(false);
}

void SettingsLinks::RestartDailyChallenge() {
    if (StageManager* manager = StageManager::Instance())
        manager->GeneralRestartGame();
}

void SettingsLinks::FromSettingsToGame() {
    if (GameFlowDispatcher* flow = GameFlowDispatcher::instance)
        flow->FromSettingsToGame();
}

void SettingsLinks::ShowConsentLayer() {
    Loader::ShowConsentLayer();
}

void SettingsLinks::PopUpReviewApp() {
    RateUsController::instance()->PopUpReviewApp(false);
}

void SettingsLinks::ResetRunningScore() {
    // The score is held twice, in the game logic and on the HUD. Both are set to 0 so that they
    // agree, and each is checked separately because either may be missing.
    StageManager* manager = StageManager::Instance();
    if (manager == nullptr)
        return;
    if (manager->managerLogic)
        manager->managerLogic->score = 0;
    if (manager->hud != nullptr)
        manager->hud->SetScore(0);
}

std::vector<ISettingsLinks::Picture> SettingsLinks::Backgrounds() { return ImageSettings::Instance().background; }

std::vector<ISettingsLinks::Picture> SettingsLinks::CardBacks() {
    return ImageSettings::Instance().cardbackHiResolurion;
}

std::vector<std::string> SettingsLinks::CardFaceSets() {
    // Collects the group names in the order of cardFaceGroups, one entry per group, with
    // duplicates kept.
    std::vector<std::string> names;
    for (const ImageSettings::CardFaceGroup& group : ImageSettings::Instance().cardFaceGroups)
        names.push_back(group.nameGroup);
    return names;
}

void SettingsLinks::MakeCardFacePreview(rt::GameObject* parent, int index) { CardFacePreview::Build(parent, index); }
