#pragma once

#include "ui/ISettingsLinks.h"

// The table scene as the settings, theme and help screens reach it: the sound effects, the board, the stage
// manager, the flow dispatcher and the picture settings.
class SettingsLinks : public ISettingsLinks {
public:
    void PlayUp() override;
    void PlayDown() override;
    bool HasBoard() override;
    void UpdateViewSettings() override;
    void ChangeCardFace() override;
    void ClearAutoCompletePermission() override;
    void RestartDailyChallenge() override;
    void FromSettingsToGame() override;
    void ResetRunningScore() override;
    void PopUpReviewApp() override;
    void ShowConsentLayer() override;
    std::vector<Picture> Backgrounds() override;
    std::vector<Picture> CardBacks() override;
    std::vector<std::string> CardFaceSets() override;
    void MakeCardFacePreview(rt::GameObject* parent, int index) override;
};
