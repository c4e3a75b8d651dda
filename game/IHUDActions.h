#pragma once

// What the HUD's buttons ask of the game. Operations in slot order.
class IHUDActions {
public:
    virtual ~IHUDActions() = default;

    virtual void OnBackToMenuPressed() = 0;
    virtual void OnShowManualPressed() = 0;
    virtual void OnOptionsPressed() = 0;
    virtual void OnSolutionPressed() = 0;
    virtual void OnNewGamePressed() = 0;
    virtual void OnRestartPressed() = 0;
    virtual void OnDailyChallengePressed() = 0;
    virtual void OnStatisticPressed() = 0;
    virtual void OnHintsPressed() = 0;
    virtual void OnUndoPressed() = 0;
    virtual void OnNoUsefulHintsPressed() = 0;
    virtual void OnExitSolution() = 0;
};
