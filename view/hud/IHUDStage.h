#pragma once

// The stage manager as the HUD calls it: its HUD operations in slot order, then the few card-side and
// auto-complete operations the HUD's buttons reach.
class IHUDStage {
public:
    virtual ~IHUDStage() = default;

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

    // Clears hint highlights and starts the clock.
    virtual void OnClickAnywhere() = 0;
    virtual bool HasHint() = 0;
    virtual void AutoCompleteGame() = 0;
    // Re-checks, a moment later, whether the auto-complete offer still holds.
    virtual void VisibleButtonComplete() = 0;
};
