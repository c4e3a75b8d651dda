#pragma once

// The stage manager's own operations that HUD buttons reach, beside its HUD and card interfaces.
class IHUDStageManager {
public:
    virtual ~IHUDStageManager() = default;

    virtual bool HasHint() = 0;
    virtual void AutoCompleteGame() = 0;
    // Re-checks, a moment later, whether the auto-complete offer still holds.
    virtual void VisibleButtonComplete() = 0;
};
